#pragma once

#include <deque>

#include "engine/input/PointerGesture.h"
#include "engine/scene/SceneComponent.h"

/// Turns fingers into pointer events (see PointerHandlers.h). While none is active, no pointer events are sent.
class EventSystem final : public SceneComponent {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// Of those that are active, the one that has been so longest. Null when there is none.
    static Ref<EventSystem> Current();

    /// Pixels that a finger must travel from its touch-down before it drags.
    int DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(int pixels) { dragThreshold = pixels; }

    /// Every interface element and collider that a finger at `screenPoint` is over, frontmost first.
    std::vector<PointerHit> RaycastAll(Vec2 screenPoint) const;

    /// Sends the events for what `finger` did in this frame.
    void Follow(const Finger& finger);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    PointerGesture& GestureOf(int fingerId);

    int dragThreshold = 10;
    std::deque<PointerGesture> gestures;  ///< By finger id.
};
