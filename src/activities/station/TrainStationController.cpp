/*
 * Plays a train's stop at a station: a staged unloading on the first visit and a plain stop on
 * later ones. StartActivity chooses between them by firstTimeStop. The staged version is a routine
 * that takes the engine from the child, borrows the camera, and returns both after its timed
 * steps. Either way the carts are left behind only if shouldDetachCart is set.
 */
#include "activities/station/TrainStationController.h"

#include "engine/audio/Audio.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/carts/Cart.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

void TrainStationController::Describe(TypeBuilder<TrainStationController>& type) {
    using Self = TrainStationController;
    type.Field("shouldDetachCart", &Self::shouldDetachCart);
    type.Field("unloadingPassangersCameraFocusPoint", &Self::unloadingPassangersCameraFocusPoint);
    type.Inject(&Self::journeyController);
    type.Field("peopleAtStationGO", &Self::peopleAtStationGO);
    type.Field("dynamicCamera", &Self::dynamicCamera);
    type.Field("peopleLeavingTrainSFX", &Self::peopleLeavingTrainSFX);
    type.Field("trainDetachSFX", &Self::trainDetachSFX);
    type.Property("firstTimeStop", &Self::firstTimeStop);
    type.Operation("StartActivity", &Self::StartActivity);
    type.Operation("NormalStop", &Self::NormalStop);
}

void TrainStationController::StartActivity() {
    if (firstTimeStop) return NormalStop();
    // Set before the routine starts, so another call during the five-second scene makes a normal
    // stop instead of running a second scene.
    firstTimeStop = true;
    StartRoutine(FirstTimeStop());
}

void TrainStationController::NormalStop() {
    if (shouldDetachCart) DetachCarts();
}

void TrainStationController::DetachCarts() const {
    journeyController->GetTrainCharacter()->DetachAllCarts();
    Audio::Get().Play(trainDetachSFX);
}

TimedRoutine TrainStationController::FirstTimeStop() {
    // Fetched once and kept across the waits, so the engine that was stopped is the one that gets
    // its input back.
    const Ref<TrainCharacter> engine = journeyController->GetTrainCharacter();
    engine->SetCurrentSpeed(0);
    engine->ToggleTrainInput(false);
    // Whatever the scene lacks, the engine is given back at the end.
    const Ref<CameraFocusPoint> previousFocusPoint = dynamicCamera ? dynamicCamera->TargetFocusPoint : nullptr;
    const Ref<Transform> previousTarget = dynamicCamera ? dynamicCamera->TargetTransform : nullptr;
    // Needs both the camera and the focus point. Without either the view stays as it is, but the
    // waits and the unloading still run.
    if (dynamicCamera && unloadingPassangersCameraFocusPoint) {
        dynamicCamera->SetTargetFocusPoint(unloadingPassangersCameraFocusPoint);
        dynamicCamera->SetTargetTransform(&unloadingPassangersCameraFocusPoint->GetTransform());
    }
    co_await Seconds(1);

    for (const Ref<Cart>& cart : engine->AttachedCarts()) {
        // Carts play their animation together, with no wait between them, and the three seconds
        // below cover them all.
        if (cart) cart->SpecialAnimation();
    }
    Audio::Get().Play(peopleLeavingTrainSFX);
    co_await Seconds(3);

    // The people appear on the platform after the unloading and just before the view swings back.
    if (peopleAtStationGO) peopleAtStationGO->SetActive(true);
    if (dynamicCamera) {
        // Puts back what was saved at the start, even if no other focus point was set in between.
        dynamicCamera->SetTargetFocusPoint(previousFocusPoint);
        dynamicCamera->SetTargetTransform(previousTarget);
    }
    co_await Seconds(1);

    // Comes before the speed is set, so that the engine pulls away without the carts it is meant
    // to leave.
    if (shouldDetachCart) DetachCarts();
    // The stop set the speed to zero, so the engine is given one here and drives off without
    // waiting for the child.
    engine->GetTrainMovementController()->CurrentSpeed = 4;
    engine->ToggleTrainInput(true);
}
