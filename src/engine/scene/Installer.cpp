/*
 * Finds the container that serves an object, from the nearest context upwards or else the scene's,
 * and runs a context's listed installers on it.
 */
#include "engine/scene/Installer.h"

Container& Containers::For(const SceneObject& object) {
    const auto context = object.GetComponentInParent<InjectionContext>();
    return context ? context->GetContainer() : scene;
}

void InjectionContext::Describe(TypeBuilder<InjectionContext>& type) {
    type.Field("installers", &InjectionContext::installers);
}

void InjectionContext::InstallBindings(Container& container) {
    // Each installer is guarded by itself, in list order.
    for (const auto& installer : installers) Guarded(installer.Get(), [&] { installer->InstallBindings(container); });
}

Container& ObjectContext::GetContainer() {
    if (!container) {
        const Ref<Transform> parent = GetTransform().Parent();
        // Made on first use. The search starts at the parent, because from this object it would
        // find this context again and never end.
        container.emplace(parent ? &Containers::Get().For(parent->GetObject()) : &Containers::Get().ForScene());
    }
    return *container;
}
