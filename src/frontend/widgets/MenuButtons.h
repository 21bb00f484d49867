#pragma once

#include "core/data/ContentRequirement.h"
#include "engine/animation/AnimatorId.h"
#include "engine/events/SceneEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class Image;

/// Pulses until the farm has been seen.
class BounceButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<BounceButton>& type);

private:
    static constexpr auto SeenKey = "hasSeenBrindlefold";

    void OnStarted() override;

    Ref<Image> image;
    bool hasSeen = false;
};

/// Jiggles when any of its requirements is met, or it has none.
class JigglingButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<JigglingButton>& type);

private:
    void OnStarted() override;

    Ref<Animator> buttonAnimator;
    std::vector<AssetRef<ContentRequirement>> requirements;
    std::string jiggleParameterName = "Jiggle";
};

/// Does something only once it has been held down long enough; its fill shows how far the hold has gone.
class LongClickButton : public SceneComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<LongClickButton>& type);

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

    SceneEvent<> OnClickFinished;
    SceneEvent<> OnClickIncomplete;

private:
    void OnStarted() override { pointerDownTime = 0; }
    void OnFrame() override;
    void ResetTimer();

    float holdTime = 1;  ///< Seconds; above 0.
    Ref<Image> fillImage;
    bool mouseDown = false;
    float pointerDownTime = 0;  ///< Seconds.
};
