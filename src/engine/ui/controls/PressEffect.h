#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/Ease.h"

/// Squashes a picture while any finger holds this object, and lets it spring back. It works beside a control or any
/// other pointer handler.
class PressEffect : public SceneComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<PressEffect>& type);

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDeactivated() override;

private:
    void ScaleTo(Vec3 scale, float seconds, Ease ease);

    Ref<Transform> target;  ///< A child at scale 1, so that the touch area keeps its size.
    Vec3 pressedScale{0.9f, 0.84f, 1};
    std::string sound;  ///< A group to play at each press.
    std::vector<int> fingers;
};
