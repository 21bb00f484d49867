#pragma once

#include <unordered_map>

#include "engine/reflect/TypeBuilder.h"

/// Services by the exact type they were bound as. What it lacks it asks of its parent.
class Container final : public Object, public IResolver {
public:
    explicit Container(Ref<Container> parent = nullptr) : parent(parent) {}
    ~Container() override { Clear(); }

    /// Binds an object that lives elsewhere, such as a component.
    template <class Service>
    void Bind(Ref<std::type_identity_t<Service>> service) {
        bindings[typeid(Service)] = {service.template As<Object>()};
    }

    /// Binds an object that the container keeps from now on.
    template <class Service, class Made>
    Ref<Made> Bind(std::unique_ptr<Made> service) {
        const Ref<Made> kept = service.get();
        owned.push_back(std::move(service));
        Bind<Service>(kept);
        return kept;
    }

    /// Binds the one `Made` that the container creates, and injects, on the first request.
    template <class Service, class Made = Service>
    void BindLazily() {
        static_assert(std::derived_from<Made, Service>);
        bindings[typeid(Service)] = {nullptr, &TypeOf<Made>()};
    }

    /// Throws when nothing is bound to `Service`.
    template <class Service>
    Ref<Service> Resolve() {
        return Detail::ResolveAs<Service>(*this, false);
    }

    template <class Service>
    Ref<Service> TryResolve() {
        return Detail::ResolveAs<Service>(*this, true);
    }

    Ref<Object> Resolve(std::type_index type, bool isOptional) override;

    /// Serves each injection point of `type`. One that fails is logged, and the rest are still served.
    void Inject(Object& target, const TypeInfo& type);

    /// Forgets all bindings and destroys what it keeps, the newest first.
    void Clear();

private:
    struct Binding {
        Ref<Object> service;
        const TypeInfo* typeToMake = nullptr;
    };

    Ref<Object> Make(Binding& binding);

    Ref<Container> parent;
    std::unordered_map<std::type_index, Binding> bindings;
    std::vector<std::unique_ptr<Object>> owned;
};
