/*
 * Gives crystals a light that answers taps, written as "_Contrast" to their renderers by two
 * shared helpers. One kind is a switch: a tap flips light and playlist volume between nothing and
 * full. The other builds up: taps raise a target, and a single routine climbs to it in small steps
 * and then fades to zero, while the tap sound follows the light reached so far. Both raise started
 * before anything else and finished at the end.
 */
#include "activities/mixer/CrystalTaps.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "trains/journey/JourneyController.h"

void FindCrystalRenderers(SceneComponent& owner, std::vector<Ref<Renderer>>& renderers) {
    // A list that was already filled is kept; the children are searched only when it is empty.
    if (renderers.empty()) renderers = owner.GetComponentsInChildren<Renderer>();
}

void ShowCrystalLight(const std::vector<Ref<Renderer>>& renderers, float value) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->Values().SetFloat("_Contrast", value);
    }
}

void TapComplexCrystalObjectInteraction::Describe(TypeBuilder<TapComplexCrystalObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("crystalMeshRendererList", &TapComplexCrystalObjectInteraction::crystalMeshRendererList);
    type.Field("glitterPS", &TapComplexCrystalObjectInteraction::glitterPS);
    type.Field("activateSound", &TapComplexCrystalObjectInteraction::activateSound);
    type.Field("deactivateSound", &TapComplexCrystalObjectInteraction::deactivateSound);
    type.Field("playlistController", &TapComplexCrystalObjectInteraction::playlistController);
    type.Property("crystalActive", &TapComplexCrystalObjectInteraction::crystalActive);
}

void TapComplexCrystalObjectInteraction::OnStarted() {
    FindCrystalRenderers(*this, crystalMeshRendererList);
    // Brings light and volume to a known dark, silent state before the first tap.
    Activate(false);
}

void TapComplexCrystalObjectInteraction::Activate(bool active) {
    crystalActive = active;
    // Only the volume changes; playback is neither started nor stopped here. The glitter below
    // plays on each call, also when switching off.
    playlistController->SetVolume(active ? 1.f : 0.f);
    ShowCrystalLight(crystalMeshRendererList, active ? 1.f : 0.f);
    if (glitterPS) glitterPS->Play();
}

void TapComplexCrystalObjectInteraction::Trigger() {
    started.Trigger();
    Activate(!crystalActive);
    // Read after the flip, so the sound belongs to the new state.
    Audio::Get().Play(crystalActive ? activateSound : deactivateSound);
    tapFinished.Trigger(GetTransform());
    finished.Trigger();
}

void TapSimpleCrystalObjectInteraction::Describe(TypeBuilder<TapSimpleCrystalObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("crystalMeshRendererList", &TapSimpleCrystalObjectInteraction::crystalMeshRendererList);
    type.Field("glitterPS", &TapSimpleCrystalObjectInteraction::glitterPS);
    type.Inject(&TapSimpleCrystalObjectInteraction::journeyController);
    type.Field("tapSoundStage1", &TapSimpleCrystalObjectInteraction::tapSoundStage1);
    type.Field("tapSoundStage2", &TapSimpleCrystalObjectInteraction::tapSoundStage2);
    type.Field("tapSoundStage3", &TapSimpleCrystalObjectInteraction::tapSoundStage3);
    type.Field("tapSoundStage4", &TapSimpleCrystalObjectInteraction::tapSoundStage4);
    type.Property("currentLightValue", &TapSimpleCrystalObjectInteraction::currentLightValue);
    type.Property("targetLightValue", &TapSimpleCrystalObjectInteraction::targetLightValue);
    type.Property("lightAnimating", &TapSimpleCrystalObjectInteraction::lightAnimating);
    type.Operation("SpecialTrigger", &TapSimpleCrystalObjectInteraction::SpecialTrigger);
}

void TapSimpleCrystalObjectInteraction::OnStarted() { FindCrystalRenderers(*this, crystalMeshRendererList); }

void TapSimpleCrystalObjectInteraction::Trigger() {
    constexpr float LookSeconds = 1.5f;
    started.Trigger();
    Log::Info("TapSimpleCrystalObjectInteraction");
    journeyController->MakeEngineGlanceAt(GetTransform(), LookSeconds);
    // Quick taps from dark give targets of 0.3, 0.6, 0.9 and then 1, where the cap holds.
    targetLightValue = std::min(targetLightValue + 0.3f, 1.f);
    // A lit crystal jumps ahead at once, which can also move the sound up a stage: at 0.2 a tap
    // makes it 0.3, and the second sound plays. A dark one waits for the routine and gets the
    // first sound.
    if (currentLightValue > 0) currentLightValue = std::min(currentLightValue + 0.1f, targetLightValue);
    FinishTap();
}

void TapSimpleCrystalObjectInteraction::SpecialTrigger() {
    started.Trigger();
    Log::Info("Special TapSimpleCrystalObjectInteraction");
    // With light and target equal there is nothing to climb, so the routine begins to fade on its
    // next step.
    currentLightValue = targetLightValue = 1;
    FinishTap();
}

void TapSimpleCrystalObjectInteraction::FinishTap() {
    PlaySoundForCurrentLight();
    // Set before the routine starts, as its loop tests lightAnimating first. Setting lightningUp
    // again turns a fading light back to climbing.
    lightAnimating = lightningUp = true;
    // A running routine picks up the new target by itself; a second one would double the pace.
    if (!lightUpRoutine) {
        Log::Info("TapSimpleCrystalObjectInteraction - Starting the light routine");
        lightUpRoutine = StartRoutine(LightweightLightUpRoutine());
    }
    if (glitterPS) glitterPS->Play();
    finished.Trigger();
}

void TapSimpleCrystalObjectInteraction::PlaySoundForCurrentLight() {
    const std::string& sound = currentLightValue < 0.25f   ? tapSoundStage1
                               : currentLightValue < 0.5f  ? tapSoundStage2
                               : currentLightValue < 0.75f ? tapSoundStage3
                                                           : tapSoundStage4;
    Audio::Get().PlayAt(sound, GetTransform());
}

void TapSimpleCrystalObjectInteraction::SetCurrentLightValue(float value) {
    currentLightValue = value;
    ShowCrystalLight(crystalMeshRendererList, value);
}

TimedRoutine TapSimpleCrystalObjectInteraction::LightweightLightUpRoutine() {
    constexpr float Step = 0.01f;
    while (lightAnimating) {
        // Steps on about every third frame, so the pace follows the frame rate: a climb from 0 to
        // 0.3 takes some 30 steps, or 90 frames.
        if (updateTicker % 3 == 0) {
            if (lightningUp && currentLightValue < targetLightValue) {
                currentLightValue = std::min(currentLightValue + Step, targetLightValue);
            } else {
                lightningUp = false;
                FadeStep();
            }
            ShowCrystalLight(crystalMeshRendererList, currentLightValue);
        }
        updateTicker = updateTicker == 99 ? 0 : updateTicker + 1;
        co_await NextFrame();
    }
    // Clearing the handle lets the next tap start a new routine.
    lightUpRoutine = nullptr;
}

void TapSimpleCrystalObjectInteraction::FadeStep() {
    currentLightValue -= 0.01f;
    // The target sinks with the light, so a tap builds on what is left: at 0.5 it gives a target
    // of 0.8 and a light of 0.6.
    targetLightValue = currentLightValue;
    if (currentLightValue > 0) return;
    // Sets exactly zero, as the steps may land just below it. The caller still shows this value
    // before the loop ends.
    currentLightValue = targetLightValue = 0;
    lightAnimating = false;
}
