/*
 * Finds the service bound to a type, here or else up the chain of parents, and makes lazily bound
 * ones on their first request. Making can nest, since each injection point is handed this
 * container to resolve from.
 */
#include "engine/injection/Container.h"

#include "engine/base/Guarded.h"

Ref<Object> Container::Resolve(std::type_index type, bool isOptional) {
    if (const auto found = bindings.find(type); found != bindings.end()) {
        Binding& binding = found->second;
        return binding.typeToMake ? Make(binding) : binding.service;
    }
    if (parent) return parent->Resolve(type, isOptional);
    if (!isOptional) throw NullReference("Nothing is bound to " + ShortTypeName(type));
    return nullptr;
}

Ref<Object> Container::Make(Binding& binding) {
    const TypeInfo& type = *binding.typeToMake;
    std::unique_ptr<Object> made = type.Create();
    Object& service = *owned.emplace_back(std::move(made));
    // This also clears `typeToMake`, so later requests return the same object.
    binding = {service};  // Before injecting, so that two services may need each other.
    Inject(service, type);
    return service;
}

void Container::Inject(Object& target, const TypeInfo& type) {
    for (const InjectionPoint* point : type.InjectionPoints()) Guarded(target, [&] { point->Inject(target, *this); });
}

void Container::Clear() {
    // Bindings go first, so that a destructor run below cannot be handed a service already
    // destroyed.
    bindings.clear();
    while (!owned.empty()) owned.pop_back();
}
