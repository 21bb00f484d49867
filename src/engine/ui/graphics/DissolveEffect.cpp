/*
 * Runs a linear tween that feeds the neighbouring image's dissolve amount from 0 to 1.
 */
#include "engine/ui/graphics/DissolveEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

void DissolveEffect::Describe(TypeBuilder<DissolveEffect>& type) {
    type.Field("duration", &DissolveEffect::duration);
    type.Operation("Play", &DissolveEffect::Play);
    type.Operation("Stop", &DissolveEffect::Stop);
}

void DissolveEffect::Play() {
    // Ends a tween still running, or two would write to the same image.
    Stop();
    Tweens::Between(*this, 0.0f, 1.0f, duration, [this](float amount) { Show(amount); }).SetEase(Ease::Linear);
}

void DissolveEffect::Stop() {
    Tweens::Kill(*this);
    Show(0);
}

// There must be an `Image` on the same object.
void DissolveEffect::Show(float amount) { GetComponent<Image>()->SetDissolve(amount); }
