/*
 * Walks the objects of a search's scope and hands each component that passes the type test to a
 * callback. A true result from the callback unwinds the whole walk, so First() stops at its first
 * match, while All() answers false to gather them all.
 */
#include "engine/scene/ComponentSearches.h"

#include "engine/scene/Scene.h"

namespace Detail {
namespace {

/// Passes each match to `take` until that returns true.
template <class Take>
struct Walk {
    bool Run() const {
        using enum ComponentSearch::Scope;
        switch (search.scope) {
            case Object: return On(*search.start);
            case Descendants: return Down(*search.start);
            case Ancestors: return Up(*search.start);
            case Scene: return Across(::Scene::Roots());
        }
    }

    bool On(const SceneObject& object) const {
        for (const auto& component : object.Components()) {
            if (search.test(*component) && take(*component)) return true;
        }
        return false;
    }

    // The object's own components come before its children's, which gives the depth-first order.
    bool Down(const SceneObject& object) const { return On(object) || Across(object.GetTransform().Children()); }

    bool Across(const TransformList& siblings) const {
        for (const Transform& each : siblings) {
            const SceneObject& object = each.GetObject();
            // Only objects reached through a list are tested, so the starting object is searched
            // even when inactive. A skipped child hides everything below it, active or not.
            if ((object.IsActiveSelf() || search.inactive == Inactive::Include) && Down(object)) return true;
        }
        return false;
    }

    // Goes from the object to its root, nearest first, and ignores `inactive`.
    bool Up(const SceneObject& object) const {
        const Ref<Transform> parent = object.GetTransform().Parent();
        return On(object) || (parent && Up(parent->GetObject()));
    }

    // Held by reference, so the search must outlive the walk.
    const ComponentSearch& search;
    Take take;
};

template <class Take>
Walk(const ComponentSearch&, Take) -> Walk<Take>;

}  // namespace

Object* ComponentSearch::First() const {
    Object* first = nullptr;
    const auto take = [&](Object& match) {
        first = &match;
        return true;
    };
    // Walk copies `take`, but the lambda captured by reference, so the match still lands in
    // `first`.
    Walk{*this, take}.Run();
    return first;
}

std::vector<Object*> ComponentSearch::All() const {
    std::vector<Object*> all;
    const auto take = [&](Object& match) {
        all.push_back(&match);
        return false;
    };
    Walk{*this, take}.Run();
    return all;
}

}  // namespace Detail
