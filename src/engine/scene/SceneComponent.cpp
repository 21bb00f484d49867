/*
 * Holds the parts of a component that need `Lifecycle` or `Routines`.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/scene/Lifecycle.h"

void SceneComponent::Describe(TypeBuilder<SceneComponent>& type) {
    type.Property("enabled", &SceneComponent::IsEnabled, &SceneComponent::SetEnabled);
}

std::string SceneComponent::DebugName() const {
    // `object` is null until `SceneObject::Attach` sets it.
    return object ? object->Path() + ":" + type->Name() : Object::DebugName();
}

void SceneComponent::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Lifecycle::Get().RefreshActivity(*this);
}

RoutineHandle SceneComponent::StartRoutine(TimedRoutine routine) {
    if (!object->IsActiveInHierarchy() || !IsAlive()) {
        Log::Write(LogKind::Warning, "A routine cannot start on an inactive object", this);
        return {};
    }
    // Set before the start, because the first step runs at once and may itself call
    // `StopAllRoutines`, which does nothing without this flag.
    mayHaveRoutines = true;
    return Routines::Get().Start(std::move(routine), this);
}

void SceneComponent::StopAllRoutines() {
    if (std::exchange(mayHaveRoutines, false)) Routines::Get().StopAll(*this);
}
