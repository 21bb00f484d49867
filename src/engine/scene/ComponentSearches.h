#pragma once

#include <vector>

#include "engine/base/Ref.h"

class SceneObject;

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };

namespace Detail {

struct ComponentSearch {
    enum class Scope { Object, Descendants, Ancestors, Scene };

    Object* First() const;
    std::vector<Object*> All() const;

    template <class T>
    Ref<T> FirstAs() const {
        return Ref<Object>(First()).As<T>();
    }

    template <class T>
    std::vector<Ref<T>> AllAs() const {
        std::vector<Ref<T>> found;
        for (Object* each : All()) found.push_back(Ref<Object>(each).As<T>());
        return found;
    }

    const SceneObject* start;
    Scope scope;
    TypeTest test;
    Inactive inactive = Inactive::Skip;
};

}  // namespace Detail

/// The searches that objects, transforms and components offer. `T` is a class or an interface.
/// Each begins with the object itself, active or not; descendants follow depth first.
template <class Self>
class ComponentSearches {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return Search(Scope::Object, IsA<T>).template FirstAs<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Search(Scope::Object, IsA<T>).template AllAs<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Search(Scope::Descendants, IsA<T>, inactive).template FirstAs<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Search(Scope::Descendants, IsA<T>, inactive).template AllAs<T>();
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        return Search(Scope::Ancestors, IsA<T>).template FirstAs<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return Search(Scope::Ancestors, IsA<T>).template AllAs<T>();
    }

private:
    using Scope = Detail::ComponentSearch::Scope;

    Detail::ComponentSearch Search(Scope scope, TypeTest test, Inactive inactive = Inactive::Skip) const {
        return {&static_cast<const Self&>(*this).GetObject(), scope, test, inactive};
    }
};
