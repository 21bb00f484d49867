#pragma once

#include "engine/scene/SceneComponent.h"

class Renderer;

/// Blinks now and then. The face's picture has open eyes on its left half and closed ones on its right.
class EyeBlinks : public SceneComponent {
public:
    static constexpr float blinkTime = 0.1f;

    static void Describe(TypeBuilder<EyeBlinks>& type);

    void Blink();
    /// With pauses of so many seconds. One of the longest is followed by a double blink.
    void BlinkOccasionally(float intervalMin, float intervalMax);
    void StopOccasionalBlinking();

    virtual void OpenEyes();
    /// They stay shut until the end of the next blink.
    virtual void CloseEyes();

protected:
    void OnStarted() override;
    void OnActivated() override;

    Ref<Renderer> faceRenderer;
    float lastBlinkTime = 0;  ///< When the eyes last closed or opened.

private:
    TimedRoutine KeepBlinking(float intervalMin, float intervalMax);

    RoutineHandle blinkingRoutine;
    RoutineHandle reopenRoutine;
    bool isInitialized = false;
};
