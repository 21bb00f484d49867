#pragma once

#include "engine/paths/SplineContainer.h"

/// Flies its object along the first spline of a container at an even speed, facing the way it goes.
class SplineAnimate : public SceneComponent {
public:
    enum class LoopMode { Once, Loop };

    static void Describe(TypeBuilder<SplineAnimate>& type);

    Ref<SplineContainer> Container() const { return container; }
    void SetContainer(Ref<SplineContainer> newContainer) { container = newContainer; }
    void SetLoopMode(LoopMode mode) { loopMode = mode; }
    float Duration() const { return duration; }
    bool IsPlaying() const { return isPlaying; }

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    /// Puts the object at the beginning.
    void Restart(bool play);

    void OnFrame() override;

private:
    void Place();

    Ref<SplineContainer> container;
    float duration = 1;  ///< Seconds for the whole spline.
    LoopMode loopMode = LoopMode::Once;
    bool isPlaying = false;
    float elapsed = 0;
};
