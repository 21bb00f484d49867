#pragma once

#include "input/recognisers/Touchable.h"

// The two families of recogniser and touchable. Passengers and props use the first, stargazing the second.

namespace CGV {

using CGVTouchInputType = TouchReport;
using ::ITouchable;

namespace PrivateEvents {
using GondetTouchEvent = TouchReportEvent;
using TouchEvent = TouchReportEvent;
}  // namespace PrivateEvents

/// Reports a drag's progress whenever the finger moves.
class CGVTouchInput : public TouchRecogniser {
public:
    void OnDrag(PointerEvent& pointer) override {
        if (TouchData() == &pointer && IsDraggable()) ReportDragUpdate(pointer);
    }
};

class CGVAbstractTouchable : public Touchable {
    Ref<TouchRecogniser> FindRecogniser() const final { return GetComponent<CGVTouchInput>(); }
};

class CgvAbstractTappable : public CGVAbstractTouchable {
protected:
    void OnCreated() override;
    void HandleTap() override = 0;
};

namespace Input {

using GondetTouchInputType = TouchReport;
using ::ITouchable;

/// Reports a drag's progress in every frame, also while the finger rests.
class GondetTouchInput : public TouchRecogniser {
public:
    void OnDrag(PointerEvent&) override {}

private:
    void HandleDragStarted() override { dragUpdateRoutine = StartRoutine(ReportEveryFrame()); }
    void HandleDragStopped() override { dragUpdateRoutine.Stop(); }
    TimedRoutine ReportEveryFrame();

    RoutineHandle dragUpdateRoutine;
};

class AbstractTouchable : public Touchable {
public:
    virtual void CancelDrag() { touchInput->CancelDrag(); }
    bool IsDragging() const { return touchInput->IsDragging(); }

    bool IsTappable() const { return touchInput->IsTappable(); }
    bool IsLongPressable() const { return touchInput->IsLongPressable(); }
    bool IsDraggable() const { return touchInput->IsDraggable(); }
    bool IsSwipeable() const { return touchInput->IsSwipeable(); }
    void SetIsTappable(bool isOn) { touchInput->SetIsTappable(isOn); }
    void SetIsLongPressable(bool isOn) { touchInput->SetIsLongPressable(isOn); }
    void SetIsDraggable(bool isOn) { touchInput->SetIsDraggable(isOn); }
    void SetIsSwipeable(bool isOn) { touchInput->SetIsSwipeable(isOn); }

private:
    Ref<TouchRecogniser> FindRecogniser() const final { return GetComponent<GondetTouchInput>(); }
};

class AbstractTappable : public AbstractTouchable {
protected:
    void OnCreated() override;
    void HandleTap() override = 0;
};

}  // namespace Input
}  // namespace CGV

/// Raises the pointers' drag threshold on a dense screen, once.
class DragTresholdController : public SceneComponent {
public:
    static void Describe(TypeBuilder<DragTresholdController>& type);

private:
    void OnStarted() override;

    float refMediumScreenDpi = 160;
};
