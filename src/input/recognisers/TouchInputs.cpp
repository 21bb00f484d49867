/*
 * Supplies the tap-only set-up for both families, the per-frame drag routine of one, and the
 * scaling of the drag threshold to the screen.
 */
#include "input/recognisers/TouchInputs.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"

void CGV::CgvAbstractTappable::OnCreated() {
    Touchable::OnCreated();
    AllowOnlyTaps();
}

void CGV::Input::AbstractTappable::OnCreated() {
    Touchable::OnCreated();
    AllowOnlyTaps();
}

TimedRoutine CGV::Input::GondetTouchInput::ReportEveryFrame() {
    while (IsDragging() && TouchData()) {
        ReportDragUpdate(*TouchData());
        co_await NextFrame();
    }
}

void DragTresholdController::Describe(TypeBuilder<DragTresholdController>& type) {
    type.Field("refMediumScreenDpi", &DragTresholdController::refMediumScreenDpi);
}

void DragTresholdController::OnStarted() {
    EventSystem& events = *EventSystem::Current();
    // With a threshold of 10 and a reference of 160, a 320 dpi screen gives 20; an 80 dpi screen
    // gives 5, and the max below keeps the 10.
    const int scaled = RoundToInt(Screen::Dpi() * float(events.DragThreshold()) / refMediumScreenDpi);
    events.SetDragThreshold(std::max(events.DragThreshold(), scaled));
}
