/*
 * Chooses a hint when the child has been idle, according to a progress value. The value leaves
 * Intro after a short wait, becomes ActiveConstellation when the star game announces a
 * constellation, and turns to FullConstellation in HandleTimeOut once enough is drawn. Input in
 * the star game resets the idle clock. The listeners added in OnStarted are taken off again in
 * OnDestroyed.
 */
#include "activities/boattrip/StarryIslandController.h"

#include "activities/boattrip/ShootingStar.h"
#include "activities/boattrip/ShootingStarController.h"
#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingController.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioPlayer.h"

namespace CGV::BoatTrip {

void StarryIslandController::Describe(TypeBuilder<StarryIslandController>& type) {
    using Self = StarryIslandController;
    type.Base<AbstractSceneController>();
    type.Field("starGazingController", &Self::starGazingController);
    type.Field("shootingStarController", &Self::shootingStarController);
    type.Field("shootingStar", &Self::shootingStar);
    type.Field("starBrick", &Self::starBrick);
    type.Field("audioPlayer", &Self::audioPlayer);
    type.Property("progress", &Self::progress);
    type.Property("shootingStarRepeatCounter", &Self::shootingStarRepeatCounter);
    type.Property("isSceneInitialized", &Self::isSceneInitialized);
    type.Operation("SignalStar", &Self::SignalStar);
}

void StarryIslandController::OnStarted() {
    AbstractSceneController::OnStarted();
    starGazingController->OnConstellationInit.AddListener({this, &Self::HandleStarGazingInit});
    starGazingController->OnStargazingInput.AddListener({this, &Self::HandleStargazingInput});
}

void StarryIslandController::OnDestroyed() {
    AbstractSceneController::OnDestroyed();
    // The controller may already be gone when the scene is torn down.
    if (!starGazingController) return;
    starGazingController->OnConstellationInit.RemoveListener({this, &Self::HandleStarGazingInit});
    starGazingController->OnStargazingInput.RemoveListener({this, &Self::HandleStargazingInput});
}

void StarryIslandController::HandleTransitionInComplete() {
    AbstractSceneController::HandleTransitionInComplete();
    if (const Ref<StarGazing::StarGazingConstellation> level = starGazingController->CurrentLevel()) level->Preview();
    // A later transition shows the preview again, but the shooting star and the intro wait come
    // once.
    if (isSceneInitialized) return;
    shootingStarController->SendStar();
    StartRoutine(WakeAfterIntro());
    isSceneInitialized = true;
}

TimedRoutine StarryIslandController::WakeAfterIntro() {
    co_await Seconds(SleepDelay);
    // A constellation begun during the wait has already moved progress on, and this must not set
    // it back.
    if (progress == GameplayProgress::Intro) progress = GameplayProgress::NoConstellation;
}

void StarryIslandController::HandleTimeOut() {
    switch (progress) {
        case GameplayProgress::Intro: return;
        case GameplayProgress::NoConstellation:
            // Hint, then a shooting star followed by a hint, and round again.
            if (shootingStarRepeatCounter++ % 2 == 1)
                return shootingStarController->SendStar({this, &Self::SignalStar});
            return SignalStar();
        case GameplayProgress::ActiveConstellation:
            // CompletionPercent is a fraction: 6 points for 9 stars give 0.67 and pass, 5 give
            // 0.56 and bring the drawing hint instead.
            if (starGazingController->CompletionPercent() >= 0.66f) {
                SignalStar();
                progress = GameplayProgress::FullConstellation;
                return;
            }
            return starGazingController->InviteToPlay();
        case GameplayProgress::FullConstellation: return SignalStar();
    }
}

void StarryIslandController::SignalStar() {
    ResetTimeout();
    // Finishes a hop still under way, so the new punch starts from the brick's resting place and
    // the hops don't add up.
    Tweens::Complete(*starBrick);
    Tweens::PunchPosition(*starBrick, {0, 0.33f, 0}, 1, 1, 0.6f).SetEase(Ease::OutBounce);
    audioPlayer->PlayAudio2D();
}

}  // namespace CGV::BoatTrip
