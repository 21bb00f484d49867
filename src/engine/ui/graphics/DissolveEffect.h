#pragma once

#include "engine/scene/SceneComponent.h"

/// Melts away the `Image` beside it.
class DissolveEffect : public SceneComponent {
public:
    static void Describe(TypeBuilder<DissolveEffect>& type);

    /// From the beginning.
    void Play();
    /// Makes the image whole again.
    void Stop();
    /// Seconds.
    float Duration() const { return duration; }

private:
    void Show(float amount);

    float duration = 1;
};
