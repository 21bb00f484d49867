/*
 * Resolves the textual paths found in data to an object, transform or component. `Find` cuts off
 * the part after ':', then `FindObject` starts from the scene's roots for '/', walks step by step
 * for '.', and otherwise searches outwards from `origin`. The helpers report a miss as null, and
 * `Find` turns that into a `DataError`.
 */
#include "engine/scene/ObjectPath.h"

#include <charconv>

#include "engine/scene/Scene.h"

namespace {

/// Splits at the first `mark`, which is dropped.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char mark) {
    const std::size_t place = text.find(mark);
    // "Rails/Bridge" gives "Rails" and "Bridge". Without the mark the second half is empty, and so
    // it is for "Rails/".
    return {text.substr(0, place), place == std::string_view::npos ? "" : text.substr(place + 1)};
}

/// What `path` leads to, if it starts with the name of `candidate`.
Ref<Transform> Match(Transform& candidate, std::string_view path) {
    if (!path.starts_with(candidate.Name())) return nullptr;
    const auto [first, rest] = Split(path, '/');
    // The prefix test alone would let "Lamp" match the path "Lamppost". A name that itself
    // contains '/' can never match.
    if (candidate.Name() != first) return nullptr;
    return rest.empty() ? candidate : candidate.Find(rest);
}

Ref<Transform> MatchAny(const TransformList& candidates, std::string_view path) {
    for (Transform& each : candidates) {
        if (const auto found = Match(each, path)) return found;
    }
    return nullptr;
}

/// Tries the siblings before their descendants. `searched` has been looked into already.
Ref<Transform> SearchDown(const TransformList& siblings, std::string_view path, const Transform* searched = nullptr) {
    if (const auto found = MatchAny(siblings, path)) return found;
    // Not strictly by depth: with siblings A and C, a match deep under A wins over one directly
    // under C.
    for (const Transform& each : siblings) {
        if (&each == searched) continue;
        if (const auto found = SearchDown(each.Children(), path)) return found;
    }
    return nullptr;
}

Ref<Transform> FollowSteps(Ref<Transform> from, std::string_view path) {
    const auto [step, rest] = Split(path, '/');
    if (!from || step.empty()) return from;
    // "../Lamp" moves to the parent and then looks up "Lamp". Going above a root gives null, which
    // ends the walk. Dots are understood only before the first name.
    if (step == "." || step == "..") return FollowSteps(step == "." ? from : from->Parent(), rest);
    return from->Find(path);
}

Ref<Object> FirstFitting(SceneObject& object, TypeTest test) {
    // Components come first, so a test that everything passes picks the first component rather
    // than the object.
    for (const auto& component : object.Components()) {
        if (test(*component)) return component.get();
    }
    if (test(object)) return object;
    return test(object.GetTransform()) ? &object.GetTransform() : nullptr;
}

}  // namespace

Ref<Object> ObjectPath::Find(std::string_view path, TypeTest test) const {
    // Returns null before any lookup, so a postponed path does not end in the error for a missing
    // object.
    if (scenePaths == ScenePaths::Postpone && path.starts_with('/')) return nullptr;

    const auto [objectPath, part] = Split(path, ':');
    const Ref<SceneObject> object = FindObject(objectPath);
    if (!object) throw DataError("no object '{}'", objectPath);

    const Ref<Object> found = part.empty() ? FirstFitting(*object, test) : FindPart(*object, part);
    if (!found && !part.empty()) throw DataError("{} has no {}", object->Path(), part);
    if (!found || !test(*found)) throw DataError("{} has nothing of the type wanted here", object->Path());
    return found;
}

Ref<SceneObject> ObjectPath::FindObject(std::string_view path) const {
    Ref<Transform> found;
    if (path.starts_with('/')) {
        found = MatchAny(Scene::Roots(), path.substr(1));
    } else {
        found = path.starts_with('.') ? FollowSteps(origin.GetTransform(), path) : FindNearest(path);
    }
    return found ? &found->GetObject() : nullptr;
}

Ref<Transform> ObjectPath::FindNearest(std::string_view path) const {
    const Transform* searched = nullptr;
    // Each round looks below `around`, then at `around` itself, and then widens to its parent,
    // skipping the subtree just searched.
    for (Transform* around = &origin.GetTransform(); around; around = around->Parent().Get()) {
        if (const auto found = SearchDown(around->Children(), path, searched)) return found;
        // At the boundary even a null result is returned, which keeps the search inside the
        // template.
        if (const auto found = Match(*around, path); found || &around->GetObject() == boundary) return found;
        searched = around;
    }
    return SearchDown(Scene::Roots(), path, searched);
}

Ref<Object> ObjectPath::FindPart(SceneObject& object, std::string_view part) {
    if (part == "SceneObject") return object;
    if (part == "Transform") return object.GetTransform();

    const auto [typeName, ordinal] = Split(part, '#');
    // "Type#2" starts at 2 and reaches 0 on the second match; a bare "Type" starts at 1. An
    // unreadable number leaves 0, which the countdown steps past, so the result is null.
    int remaining = ordinal.empty() ? 1 : 0;
    std::from_chars(ordinal.data(), ordinal.data() + ordinal.size(), remaining);
    for (const auto& component : object.Components()) {
        if (component->Type().IsNamed(typeName) && --remaining == 0) return component.get();
    }
    return nullptr;
}
