/*
 * Ties the scroll view to one finger by its id and repeats each accepted step as an event, after
 * the base view has handled it.
 */
#include "input/pointer/MultiEventMultiTouchScrollRect.h"

#include "engine/input/Touchscreen.h"

void MultiEventMultiTouchScrollRect::OnBeginDrag(PointerEvent& pointer) {
    if (isDragged && Touchscreen::FingerCount() > 1) return;
    isDragged = true;
    pointerId = pointer.pointerId;
    ScrollView::OnBeginDrag(pointer);
    OnStartDrag.Invoke(pointer);
}

void MultiEventMultiTouchScrollRect::OnDrag(PointerEvent& pointer) {
    if (pointer.pointerId != pointerId) return;
    ScrollView::OnDrag(pointer);
    OnUpdateDrag.Invoke(pointer);
}

void MultiEventMultiTouchScrollRect::OnEndDrag(PointerEvent& pointer) {
    // Another finger's end counts if it is the last one down, which frees a drag that would
    // otherwise stay open.
    if (!isDragged || (pointer.pointerId != pointerId && Touchscreen::FingerCount() != 1)) return;
    isDragged = false;
    pointerId = NoPointer;
    ScrollView::OnEndDrag(pointer);
    OnStopDrag.Invoke(pointer);
}
