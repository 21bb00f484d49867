/*
 * Switches a crossroad's scenery and rails on and off as the engine passes, keeping scene objects
 * and the journey's rail list in step. Entering the region shows both branches; going out of the
 * region or the camera zone starts a timed routine, which either hides one branch and gives the
 * camera back or lets the rig ride with the engine. Whether the area has been shown is recorded in
 * a flag on the engine, not here.
 */
#include "trains/junctions/ComplexCrossroads.h"

#include "engine/base/Strings.h"
#include "engine/tween/Tweens.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/junctions/PathDecisionComplex.h"

using Strings::TrueOrFalse;

void ComplexCrossroads::Describe(TypeBuilder<ComplexCrossroads>& type) {
    using Self = ComplexCrossroads;
    type.Base<Crossroad>();
    type.Field("bifurcationSharedRails", &Self::bifurcationSharedRails);
    type.Field("trainRailsToHideWhenReachingArea", &Self::trainRailsToHideWhenReachingArea);
    type.Field("objectsToHideWithLeftPathChosen", &Self::objectsToHideWithLeftPathChosen);
    type.Field("railsToHideWithLeftPathChosen", &Self::railsToHideWithLeftPathChosen);
    type.Field("objectsToHideWithRightPathChosen", &Self::objectsToHideWithRightPathChosen);
    type.Field("railsToHideWithRightPathChosen", &Self::railsToHideWithRightPathChosen);
    type.Field("otherCrossroads", &Self::otherCrossroads);
    type.Field("currentCrossroad", &Self::currentCrossroad);
    type.Field("isRegularDirection", &Self::isRegularDirection);
    type.Operation("ShowAllObjects", &Self::ShowAllObjects);
    type.Operation("HideCurrentAreaCrossroad", &Self::HideCurrentAreaCrossroad);
}

void ComplexCrossroads::OnEnteredCrossroadRegion() {
    const bool isEntering = IsEntering();
    const bool isMovingForward = Engine().CurrentSpeed() > 0;
    Log::Info("____OnEnteredCrossroadRegion");
    Log::Info("isEntering: {}", TrueOrFalse(isEntering));
    Log::Info("isRegularDirection: {}", TrueOrFalse(isRegularDirection));
    Log::Info("isTrainSpeedPositive: {}", TrueOrFalse(isMovingForward));

    bool& isShown = Engine().IsComingFromAnotherCrossroad;
    // Coming in forwards from the entering side starts afresh: a flag left at true is cleared, so
    // the area is shown. On the leaving side the flag counts as it stands. Speed 0 is not forward.
    if (isEntering && isRegularDirection && isMovingForward) isShown = false;
    Log::Info("journeyController.TrainCharacter.IsComingFromAnotherCrossroad: {}", TrueOrFalse(isShown));
    if (isShown || !isRegularDirection || (isEntering && !isMovingForward)) return;
    ShowArea();
    isShown = true;
}

void ComplexCrossroads::ShowArea() {
    Log::Info("WILL SHOW ALL REGULAR STUFF");
    if (bifurcationSharedRails) Show({}, bifurcationSharedRails->AllBifurcationRails());
    ShowAllObjects();
    Log::Info("Hide other crossroads");
    // Comes before the current crossroad is switched on, so that one ends active even if it is
    // also in this list.
    Hide(otherCrossroads, {});
    Log::Info("CURRENT AREA CROSSROAD WILL ENABLEd");
    currentCrossroad->SetActive(true);
    Log::Info("CURRENT AREA CROSSROAD IS ACTIVE: {}", TrueOrFalse(currentCrossroad->IsActiveSelf()));
}

void ComplexCrossroads::ShowAllObjects() {
    Show(objectsToHideWithLeftPathChosen, railsToHideWithLeftPathChosen);
    Show(objectsToHideWithRightPathChosen, railsToHideWithRightPathChosen);
}

void ComplexCrossroads::Show(const Objects& objects, const RailList& rails) {
    for (const Ref<SceneObject> object : objects) object->SetActive(true);
    for (const Ref<TrainRails> segment : rails) {
        segment->GetObject().SetActive(true);
        journeyController->AddRailSegment(segment);
    }
}

void ComplexCrossroads::Hide(const Objects& objects, const RailList& rails) {
    for (const Ref<SceneObject> object : objects) object->SetActive(false);
    for (const Ref<TrainRails> segment : rails) {
        // Show activates a segment and then lists it; here the order is reversed, so the list does
        // not keep a segment that has just been switched off.
        journeyController->RemoveRailSegment(segment);
        segment->GetObject().SetActive(false);
    }
}

void ComplexCrossroads::BeginCinematic() {
    const Ref<CameraFocusPoint> present = JourneyCamera().TargetFocusPoint;
    // If the camera still targets the rig from an earlier entry, the older point is kept;
    // otherwise ReleaseCamera would hand the camera back to the rig.
    if (present != cinematicFocusPoint) originalFocusPoint = present;
    Hide({}, trainRailsToHideWhenReachingArea);
}

void ComplexCrossroads::StartLeavingCinematic() {
    StartRoutine(IsEntering() && isRegularDirection ? Exit() : RideAlongWithEngine());
}

void ComplexCrossroads::StartExit() {
    if (isRegularDirection) StartRoutine(Exit());
}

TimedRoutine ComplexCrossroads::RideAlongWithEngine() {
    GlanceBackAtEngine();
    co_await Seconds(GlanceBackSeconds);
    cinematicParent->SetParent(Engine().GetTransform());
    // The height is read after the change of parent, so it is relative to the engine: from local
    // (3, 2, -5) the rig glides to (0, 2, 0) in one second.
    Tweens::MoveLocal(*cinematicParent, {0, cinematicParent->LocalPosition().y, 0}, 1);
}

TimedRoutine ComplexCrossroads::Exit() {
    Log::Info("_____ ON EXIT SQUARE");
    co_await Seconds(0.5f);
    Log::Info("Will hide everything");
    // Read after the first wait, so a switch made during that half second still counts.
    if (pathDecisionComplex->IsLeftPathChosen()) {
        Hide(objectsToHideWithLeftPathChosen, railsToHideWithLeftPathChosen);
    } else {
        Hide(objectsToHideWithRightPathChosen, railsToHideWithRightPathChosen);
    }
    co_await Seconds(0.5f);
    ReleaseCamera();
}
