#pragma once

#include "engine/input/PointerEvent.h"

// A component hears pointers by implementing these. An event goes to the object that was hit or, when that has no
// enabled handler for it, to the nearest ancestor that has one. All of that object's enabled handlers get it.
//
// In order:  enter, down, potential drag | begin-drag, drag... | up, click or drop, end-drag, exit.

/// Goes to the object under the finger and to all its ancestors.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& pointer) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& pointer) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& pointer) = 0;
};

/// Goes to the pressed object wherever the finger lifts, or as soon as another object starts to drag with it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& pointer) = 0;
};

/// The finger lifted over the object that it pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& pointer) = 0;
};

/// A finger came down that will drag this object if it moves.
class IPotentialDragHandler {
public:
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& pointer) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& pointer) = 0;
};

/// Called in each frame in which the finger moved. This is the handler that makes an object draggable: without it,
/// the other drag handlers hear nothing.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& pointer) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& pointer) = 0;
};

/// A drag ended over this object.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& pointer) = 0;
};
