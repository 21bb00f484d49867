#pragma once

#include "engine/events/Event.h"
#include "engine/ui/controls/ScrollView.h"

namespace Pellimore::UI::Controls {

/// A scroll view that only one of several fingers drives, and whose drag others can follow.
class MultiEventMultiTouchScrollRect : public ScrollView {
public:
    // A lone finger takes over, and can end, a drag whose own end never came.
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

    Event<PointerEvent&> OnStartDrag;
    Event<PointerEvent&> OnUpdateDrag;
    Event<PointerEvent&> OnStopDrag;

private:
    static constexpr int NoPointer = -100;

    int pointerId = NoPointer;
    bool isDragged = false;
};

}  // namespace Pellimore::UI::Controls

using Pellimore::UI::Controls::MultiEventMultiTouchScrollRect;
