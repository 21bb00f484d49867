/*
 * Gives each finger id its own gesture and feeds it the frontmost hit of each frame. Active
 * systems queue up in a shared list, whose first entry is the current one.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/PointerRaycasters.h"

namespace {

/// Oldest first. Each leaves as it is deactivated, so none outlasts its run.
std::vector<Ref<EventSystem>> activeSystems;

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) { type.Field("dragThreshold", &EventSystem::dragThreshold); }

Ref<EventSystem> EventSystem::Current() { return activeSystems.empty() ? nullptr : activeSystems.front(); }

void EventSystem::OnActivated() { activeSystems.emplace_back(this); }

void EventSystem::OnDeactivated() {
    // Leaves the list before cancelling, so that handlers called below already see the next system
    // as current.
    std::erase(activeSystems, this);
    for (PointerGesture& gesture : gestures) gesture.Cancel();
}

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) const {
    return PointerRaycasters::Get().RaycastAll(screenPoint);
}

void EventSystem::Follow(const Finger& finger) {
    PointerGesture& gesture = GestureOf(finger.id);
    if (finger.phase != FingerPhase::Began && !gesture.IsDown()) return;  // It came down in another scene.

    const std::vector<PointerHit> hits = RaycastAll(finger.position);
    gesture.Follow(finger, hits.empty() ? PointerHit{} : hits.front(), static_cast<float>(dragThreshold));
}

// Ids start at 0 and the lowest free one is reused, so the list stays short. Growing a deque at
// its end leaves the earlier gestures in place, so references to their records hold.
PointerGesture& EventSystem::GestureOf(int fingerId) {
    while (std::ssize(gestures) <= fingerId) gestures.emplace_back(static_cast<int>(gestures.size()));
    return gestures[fingerId];
}
