#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

namespace Playtest {

/// For fixture scenes: tells a script what the fingers did to its object. The shipped game does not know it.
class TouchProbe final : public SceneComponent,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler {
public:
    static void Describe(TypeBuilder<TouchProbe>& type);

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;

private:
    void OnFrame() override;

    SceneEvent<> onTap;
    int taps = 0;
    int backKeys = 0;
    Vec2 dragged;     ///< In all, in fractions of the screen.
    float pinch = 1;  ///< How far the last two fingers on it spread, as a factor.
    float luck = 0;   ///< A random number, drawn at each tap.
    std::vector<Ref<PointerEvent>> pointers;
};

}  // namespace Playtest
