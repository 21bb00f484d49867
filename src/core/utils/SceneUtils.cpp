/*
 * Clears and searches transform trees, and opens mail links.
 */
#include "core/utils/SceneUtils.h"

#include "engine/base/Strings.h"
#include "engine/platform/AddressOpener.h"
#include "engine/scene/SceneComponent.h"

namespace Quobbin::Utils {

void DestroyAllChildren(Transform& parent) {
    for (Transform& child : parent.Children()) {
        // Detaching takes effect at once, so the parent is empty before the destruction is carried
        // out.
        child.SetParent(nullptr);
        Destroy(child.GetObject());
    }
}

Ref<Transform> FindDeepChild(Transform& aParent, std::string_view aName) {
    std::vector<Transform*> queue{&aParent};
    // Walks by index because push_back may reallocate the vector, which would invalidate
    // iterators. Visited entries stay in front.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == aName) return queue[i];
        for (Transform& child : queue[i]->Children()) queue.push_back(&child);
    }
    return nullptr;
}

std::string URLEscape(std::string_view text) { return Strings::PercentEncode(text); }

void SendEmail(const std::string& emailAddress, std::string_view subject) {
    // Escaping keeps a blank or an ampersand in the subject from breaking up the query.
    AddressOpener::Open("mailto:" + emailAddress + "?subject=" + URLEscape(subject));
}

}  // namespace Quobbin::Utils
