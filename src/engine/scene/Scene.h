#pragma once

#include "engine/scene/SceneComponent.h"

/// Searches over everything that exists, kept objects included, in hierarchy order.
namespace Scene {

/// Of the active scene; empty before the first.
const std::string& Name();

const TransformList& Roots();

/// The first object with that name, or the one that a path such as "Engine/Head" or "/Rails/Bridge" leads to.
Ref<SceneObject> Find(std::string_view path, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> Objects(Inactive inactive = Inactive::Skip);
/// Active objects only.
Ref<SceneObject> FindWithTag(std::string_view tag);

/// `T` is a class or an interface.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return Detail::ComponentSearch{nullptr, Detail::ComponentSearch::Scope::Scene, IsA<T>, inactive}.FirstAs<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return Detail::ComponentSearch{nullptr, Detail::ComponentSearch::Scope::Scene, IsA<T>, inactive}.AllAs<T>();
}

}  // namespace Scene
