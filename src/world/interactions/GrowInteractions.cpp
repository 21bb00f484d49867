/*
 * Grows a plant by one step per touch and plays a bounce and a numbered sound to go with it. A
 * trigger first checks for sleep, and only an awake plant goes on to the virtual growing step,
 * which a flower replaces with its own. The size and the sound stage are kept here and not read
 * from the transform, which is in motion during a bounce. The finished event does not wait for the
 * bounce to end.
 */
#include "world/interactions/GrowInteractions.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "trains/voice/JourneyExpressionController.h"
#include "world/interactions/SleeperInteraction.h"

void TouchableAndGrowObjectInteraction::Describe(TypeBuilder<TouchableAndGrowObjectInteraction>& type) {
    type.Base<InteractionBase>();
    // Optional, so the pointer may be null and is tested before use.
    type.InjectOptional(&TouchableAndGrowObjectInteraction::journeyExpressionController);
    type.Field("animator", &TouchableAndGrowObjectInteraction::animator);
    type.Field("sleeperInteraction", &TouchableAndGrowObjectInteraction::sleeperInteraction);
    type.Field("snoringSoundSFX", &TouchableAndGrowObjectInteraction::snoringSoundSFX);
    type.Field("yawningSoundSFX", &TouchableAndGrowObjectInteraction::yawningSoundSFX);
    type.Field("startingScale", &TouchableAndGrowObjectInteraction::startingScale);
    type.Field("maxScale", &TouchableAndGrowObjectInteraction::maxScale);
    type.Field("maxAudioStage", &TouchableAndGrowObjectInteraction::maxAudioStage);
    type.Field("scaleIncrement", &TouchableAndGrowObjectInteraction::scaleIncrement);
    type.Property("currentScale", &TouchableAndGrowObjectInteraction::currentScale);
    type.Property("scaleAudioIndex", &TouchableAndGrowObjectInteraction::scaleAudioIndex);
    // Called by this name, growing skips the sleep test, which is made only in Trigger.
    type.Operation("Grow", &TouchableAndGrowObjectInteraction::Grow);
}

bool TouchableAndGrowObjectInteraction::IsAsleep() const {
    return sleeperInteraction && SleeperInteraction::IsEvening();
}

void TouchableAndGrowObjectInteraction::OnStarted() {
    GetTransform().SetLocalScale(Vec3(startingScale));
    currentScale = startingScale;
    if (IsAsleep()) Audio::Get().PlayAt(snoringSoundSFX, GetTransform());
}

void TouchableAndGrowObjectInteraction::Trigger() {
    if (!IsAsleep()) {
        Grow();
        return;
    }
    sleeperInteraction->TriggerDisableParticles();
    Audio::Get().PlayAt(yawningSoundSFX, GetTransform());
}

void TouchableAndGrowObjectInteraction::Grow() {
    started.Trigger();
    // Comes first, because the bounce reads the new size and the sound the new stage.
    RecalculateScale();
    Bounce();
    PlayStageSound(GrowSound);
    finished.Trigger();
}

void TouchableAndGrowObjectInteraction::RecalculateScale() {
    // From 1 with a step of 0.2 and a largest size of 1.5, touches give 1.2, 1.4 and 1.5, at
    // stages 1, 2 and 3. A fourth changes neither, so it bounces at 1.5 and repeats sound 3.
    if (currentScale >= maxScale) return;
    scaleAudioIndex = std::min(maxAudioStage, scaleAudioIndex + 1);
    currentScale = std::min(maxScale, currentScale + scaleIncrement);
}

void TouchableAndGrowObjectInteraction::Bounce() {
    const float s = currentScale;
    Transform& transform = GetTransform();
    // Two sequences at once would pull at the same scale. Cutting one short loses no size, since
    // the new one ends at the kept size: for 1.2 it squeezes to 1.05 by 1.1 by 1.1, swells to 1.3
    // and settles at 1.2, in half a second.
    bounceSequence.Kill();
    bounceSequence = Tweens::Sequence(transform)
                         .Append(Tweens::Scale(transform, {s - 0.15f, s - 0.1f, s - 0.1f}, 0.1f))
                         .Append(Tweens::Scale(transform, Vec3(s + 0.1f), 0.1f))
                         .Append(Tweens::Scale(transform, Vec3(s), 0.3f));
}

void TouchableAndGrowObjectInteraction::PlayStageSound(std::string_view prefix) const {
    Audio::Get().PlayAt(fmt::format("{}{}", prefix, scaleAudioIndex), GetTransform());
}

namespace Cindergrove::Scripts::Interactions {

void FlowerGrowObjectInteraction::Grow() {
    // Repeats the base steps instead of calling them, as the base would play its own sound and
    // raise finished before the engine's face changes.
    started.Trigger();
    RecalculateScale();
    Bounce();
    Log::Info("playing sound {}{}", FlowerSound, scaleAudioIndex);
    PlayStageSound(FlowerSound);
    if (journeyExpressionController) journeyExpressionController->ChangeExpression(ExpressionRequest::Surprised);
    finished.Trigger();
}

}  // namespace Cindergrove::Scripts::Interactions
