/*
 * Gathers taps and playing stems into one light value, and shows it on the crystal bed and the
 * crystal locomotive. The crystals' finished events and the half-second ticker all end in
 * IncrementCurrentLight, which owns both the climb and the confetti. Dancing is tracked apart from
 * the light: ComplexCrystalTapFinished compares the stems with currentlyDancing and acts on a
 * change.
 */
#include "activities/mixer/MusicMixerManager.h"

#include "activities/mixer/CrystalTaps.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"
#include "trains/journey/JourneyController.h"

namespace {

// The light stops climbing here; in steps of 0.01 that takes about fifty increments.
constexpr float FullLight = 0.5f;

}  // namespace

void MusicMixerManager::Describe(TypeBuilder<MusicMixerManager>& type) {
    type.Inject(&MusicMixerManager::journeyController);
    type.Inject(&MusicMixerManager::journeyExpressionController);
    type.Field("cameraTransform", &MusicMixerManager::cameraTransform);
    type.Field("simpleCrystals", &MusicMixerManager::simpleCrystals);
    type.Field("complexCrystals", &MusicMixerManager::complexCrystals);
    type.Field("crystalBed", &MusicMixerManager::crystalBed);
    type.Field("crystalLocomotive", &MusicMixerManager::crystalLocomotive);
    type.Field("confettiPS", &MusicMixerManager::confettiPS);
    type.Field("confettiSFX", &MusicMixerManager::confettiSFX);
    type.Property("currentlyDancing", &MusicMixerManager::currentlyDancing);
    type.Property("currentLightValue", &MusicMixerManager::currentLightValue);
    type.Property("finished", &MusicMixerManager::finished);
}

void MusicMixerManager::OnStarted() {
    currentLightValue = 0;
    for (const Ref<TapSimpleCrystalObjectInteraction>& crystal : simpleCrystals) {
        crystal->Finished().AddListener({this, &MusicMixerManager::SimpleCrystalTapFinished});
    }
    for (const Ref<TapComplexCrystalObjectInteraction>& crystal : complexCrystals) {
        crystal->TapFinished().AddListener({this, &MusicMixerManager::ComplexCrystalTapFinished});
    }
    StartRoutine(BackgroundTicker());
}

TimedRoutine MusicMixerManager::BackgroundTicker() {
    while (true) {
        co_await Seconds(0.5f);
        // Every playing stem adds its own step: two stems raise the light by 0.02 a tick and,
        // without any taps, fill it in about 12.5 seconds.
        for (const Ref<TapComplexCrystalObjectInteraction>& crystal : complexCrystals) {
            if (crystal->CrystalActive()) IncrementCurrentLight();
        }
    }
}

void MusicMixerManager::IncrementCurrentLight() {
    // The clamp lands the last step exactly on FullLight, so this test fails from then on. The
    // confetti starts with the call after the one that fills the light, and finished keeps later
    // calls from starting it again.
    if (currentLightValue < FullLight) {
        currentLightValue = std::min(currentLightValue + 0.01f, FullLight);
        crystalBed->SetCurrentLightValue(currentLightValue);
        crystalLocomotive->SetCurrentLightValue(currentLightValue);
    } else if (!finished) {
        finished = true;
        StartRoutine(ConfettiRoutine());
    }
}

TimedRoutine MusicMixerManager::ConfettiRoutine() {
    Audio::Get().Play(confettiSFX);
    // The bursts come at about 0, 0.2 and 0.4 seconds, 300 particles in all.
    for (int wave = 0; wave < 3; ++wave) {
        confettiPS->Emit(100);
        co_await Seconds(0.2f);
    }
}

bool MusicMixerManager::AnyStemOn() const {
    return std::ranges::any_of(complexCrystals, [](const auto& crystal) { return crystal->CrystalActive(); });
}

void MusicMixerManager::ComplexCrystalTapFinished(Ref<Transform> tappedTransform) {
    IncrementCurrentLight();
    const bool anyStemOn = AnyStemOn();
    // A second stem switched on, or one of two switched off, changes nothing for the engine and
    // ends here.
    if (anyStemOn == currentlyDancing) return;
    if (!anyStemOn) {
        journeyExpressionController->ChangeExpression(ExpressionRequest::Default);
    } else {
        journeyController->MakeEngineGlanceAt(tappedTransform, 1);
        StartRoutine(DanceRoutine());
    }
    currentlyDancing = anyStemOn;
}

TimedRoutine MusicMixerManager::DanceRoutine() {
    // The flag is read after this wait, when ComplexCrystalTapFinished has already set it. If the
    // last stem goes off in the meantime, the engine gets Default instead of a late dance.
    co_await Seconds(0.8f);
    journeyController->MakeEngineGlanceAt(cameraTransform, 2);
    journeyExpressionController->ChangeExpression(currentlyDancing ? ExpressionRequest::Dancing
                                                                   : ExpressionRequest::Default);
}
