/*
 * Starts a frame by updating fingers and keys, then passes each finger to the current event
 * system.
 */
#include "engine/input/InputSystems.h"

#include "engine/base/Guarded.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/reflect/TypeRegistry.h"

void InputSystems::BeginFrame() {
    touchscreen.BeginFrame();
    keyboard.BeginFrame();
    for (const Finger& finger : Touchscreen::Fingers()) {
        // Asked again for each finger, since a handler may have deactivated the system.
        if (const Ref<EventSystem> events = EventSystem::Current()) Guarded(events, [&] { events->Follow(finger); });
    }
}

void RegisterInputTypes(TypeRegistry& types) { types.Add<EventSystem, ColliderRaycaster>(); }
