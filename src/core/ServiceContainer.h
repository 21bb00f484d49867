#pragma once

#include <memory>
#include <typeindex>

#include "engine/base/Ref.h"

namespace Pellimore::Core {

/// The services that are looked up rather than injected, each by exactly the type that it was added as.
class ServiceContainer {
public:
    ServiceContainer() = delete;

    /// Replaces any earlier one. The provider lives elsewhere, as a component does.
    template <class T>
    static void AddService(Ref<std::type_identity_t<T>> provider) {
        Add(typeid(T), provider.template As<Object>(), nullptr);
    }

    /// The same for a plain `Object`, which the container keeps alive.
    template <class T, class Provider>
    static void AddService(std::shared_ptr<Provider> provider) {
        static_assert(std::derived_from<Provider, T>);
        Add(typeid(T), provider.get(), provider);
    }

    /// Until the next scene is unloaded.
    template <class T, class Provider>
    static void AddServiceForActiveSceneDuration(Provider provider) {
        AddService<T>(std::move(provider));
        RemoveServiceOnSceneEnd(typeid(T));
    }

    /// Warns, and gives null, when there is none.
    template <class T>
    static Ref<T> GetService() {
        return Find(typeid(T)).As<T>();
    }

    template <class T>
    static void RemoveService() {
        RemoveService(typeid(T));
    }
    static void RemoveService(std::type_index type);

private:
    static void Add(std::type_index type, Ref<Object> provider, std::shared_ptr<Object> ownership);
    static Ref<Object> Find(std::type_index type);
    static void RemoveServiceOnSceneEnd(std::type_index type);
};

}  // namespace Pellimore::Core

using Pellimore::Core::ServiceContainer;
