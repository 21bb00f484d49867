#pragma once

#include "engine/input/PointerHit.h"

/// One finger as pointer handlers see it. The record is live: keep a `Ref` to it and it follows the finger. It lasts
/// as long as its `EventSystem`, and serves the next finger that gets the same id.
class PointerEvent : public Object {
public:
    explicit PointerEvent(int pointerId = 0) : pointerId(pointerId) {}

    /// Hands the finger over: the rest of its gesture goes to `object`.
    void Retarget(Ref<SceneObject> object) { enteredObject = pressedObject = draggedObject = object; }

    const int pointerId;

    // Screen pixels.
    Vec2 position;
    Vec2 delta;  ///< Since the frame before.
    Vec2 pressPosition;

    PointerHit currentHit;  ///< The frontmost thing under the finger now.
    PointerHit pressHit;    ///< The same, when it came down.

    Ref<SceneObject> enteredObject;  ///< What it is over, as far as enter and exit have been told.
    Ref<SceneObject> pressedObject;  ///< Gets the up and the click.
    Ref<SceneObject> draggedObject;  ///< Gets the drag's begin, moves and end.

    bool isDragging = false;        ///< From begin-drag until end-drag has returned.
    bool canClick = false;          ///< Off once an ancestor's drag has taken the press away.
    bool usesDragThreshold = true;  ///< A potential-drag handler turns it off to drag from the first pixel.
};
