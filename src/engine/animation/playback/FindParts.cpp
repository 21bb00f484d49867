/*
 * Resolves a list of part names against the tree below an object. Each name is tried on the
 * descendants level by level, comparing its path from the last piece upwards. Results keep the
 * order of the list, and a part named twice appears twice.
 */
#include "engine/animation/playback/FindParts.h"

#include "engine/animation/controller/Parsing.h"
#include "engine/scene/SceneObject.h"

namespace {

bool Matches(const Transform& part, std::string_view path, const Transform& root) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view name = path.substr(slash + 1);
    const bool isNamed =
        name.ends_with('*') ? part.Name().starts_with(name.substr(0, name.size() - 1)) : part.Name() == name;
    // Refusing the root also ends the climb: "Body/Head" tries Head, then Body on its parent, and
    // never looks above the root.
    if (!isNamed || &part == &root) return false;
    return slash == std::string_view::npos || Matches(*part.Parent(), path.substr(0, slash), root);
}

/// Nearest first.
std::vector<Transform*> Descendants(Transform& root) {
    std::vector<Transform*> all{&root};
    // Goes by index because adding children may move the vector's storage.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Transform& child : all[i]->Children()) all.push_back(&child);
    }
    return all;
}

void AddMatches(Transform& root, std::string_view path, std::vector<SceneObject*>& found) {
    const bool wantsAll = path.find('*') != std::string_view::npos;
    for (Transform* part : Descendants(root)) {
        if (!Matches(*part, path, root)) continue;
        found.push_back(&part->GetObject());
        if (!wantsAll) return;
    }
    if (!wantsAll) throw DataError("there is no part '{}'", path);
}

}  // namespace

std::vector<SceneObject*> FindParts(SceneObject& root, std::string_view names) {
    std::vector<SceneObject*> found;
    for (const std::string_view name : Detail::SplitTrimmed(names, ",")) {
        if (name == "self") {
            found.push_back(&root);
        } else {
            AddMatches(root.GetTransform(), name, found);
        }
    }
    return found;
}
