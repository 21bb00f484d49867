/*
 * Takes the camera over while the engine crosses and gives it back afterwards. Entering the camera
 * zone resets the rig, lets the subclass prepare and aims the camera at the rig; leaving the zone
 * or the region hands over to subclass hooks, and ReleaseCamera undoes the takeover from what
 * OnStarted saved. The road signs work apart from this: they ask the path decision which branch is
 * open and send the engine to a fixed place.
 */
#include "trains/junctions/Crossroad.h"

#include "engine/base/Strings.h"
#include "engine/tween/Tweens.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/journey/JourneyController.h"
#include "trains/junctions/PathDecisionComplex.h"

using Strings::TrueOrFalse;

void Crossroad::Describe(TypeBuilder<Crossroad>& type) {
    type.Inject(&Crossroad::journeyController);
    type.Field("pathDecisionComplex", &Crossroad::pathDecisionComplex);
    type.Field("enteringPosition", &Crossroad::enteringPosition);
    type.Field("leavingPosition", &Crossroad::leavingPosition);
    type.Field("leftSignTravelPosition", &Crossroad::leftSignTravelPosition);
    type.Field("rightSignTravelPosition", &Crossroad::rightSignTravelPosition);
    type.Field("cinematicParent", &Crossroad::cinematicParent);
    type.Field("cinematicFocusPoint", &Crossroad::cinematicFocusPoint);
    type.Operation("OnEnteredCrossroadRegion", &Crossroad::OnEnteredCrossroadRegion);
    type.Operation("OnExitCrossroadRegion", &Crossroad::OnExitCrossroadRegion);
    type.Operation("OnEnteringCinematicFocusPoint", &Crossroad::OnEnteringCinematicFocusPoint);
    type.Operation("OnLeavingCinematicFocusPoint", &Crossroad::OnLeavingCinematicFocusPoint);
    type.Operation("OnTappedAtLeftSign", &Crossroad::OnTappedAtLeftSign);
    type.Operation("OnTappedAtRightSign", &Crossroad::OnTappedAtRightSign);
}

void Crossroad::OnStarted() {
    originalCinematicParent = cinematicParent->Parent();
    // A first value; a subclass may replace it in BeginCinematic.
    originalFocusPoint = JourneyCamera().TargetFocusPoint;
    originalCinematicPosition = cinematicParent->Position();
}

TrainCharacter& Crossroad::Engine() const { return *journeyController->GetTrainCharacter(); }

DynamicCamera& Crossroad::JourneyCamera() const { return *journeyController->GetDynamicCamera(); }

bool Crossroad::IsEntering() const {
    const Vec3 engine = Engine().GetTransform().Position();
    // Compares distances, not direction of travel: 3 from the entering point and 7 from the
    // leaving point gives true. A tie, such as 5 and 5, counts as leaving.
    return Distance(engine, enteringPosition->Position()) < Distance(engine, leavingPosition->Position());
}

void Crossroad::OnExitCrossroadRegion() {
    const bool isEntering = IsEntering();
    Log::Info("___ ON EXIT COMPLEX CROSSROAD");
    for (int line = 0; line < 2; ++line) Log::Info("isEntering: {}", TrueOrFalse(isEntering));
    pathDecisionComplex->SetRailsHighlightTo(false);
    // The engine has either crossed to the far side or is backing out the way it came. Going
    // forwards while still nearer the entering point starts nothing.
    if (!isEntering || Engine().CurrentSpeed() < 0) StartExit();
}

void Crossroad::OnEnteringCinematicFocusPoint() {
    constexpr float TurnSeconds = 2;
    // Stops a ride or exit still waiting from the last visit, which could otherwise move the rig
    // or release the camera in the middle of this one.
    StopAllRoutines();
    cinematicParent->SetParent(originalCinematicParent);
    cinematicParent->SetRotation(Quat());
    // Must come before TargetFocusPoint is overwritten, as the subclass reads the old target there
    // to restore it later.
    BeginCinematic();
    JourneyCamera().FollowCharacter(false);
    JourneyCamera().TargetFocusPoint = cinematicFocusPoint;
    Tweens::LookAt(*cinematicParent, leavingPosition->Position(), TurnSeconds);
}

void Crossroad::OnLeavingCinematicFocusPoint() {
    StopAllRoutines();
    StartLeavingCinematic();
}

void Crossroad::GlanceBackAtEngine() {
    Tweens::LookAt(*cinematicParent, Engine().GetTransform().Position(), GlanceBackSeconds);
}

void Crossroad::ReleaseCamera() {
    JourneyCamera().FollowCharacter(true);
    JourneyCamera().TargetFocusPoint = originalFocusPoint;
    // The parent is restored first, and then the position, which OnStarted took with the rig under
    // that same parent.
    cinematicParent->SetParent(originalCinematicParent);
    cinematicParent->SetPosition(originalCinematicPosition);
}

void Crossroad::OnTappedAtLeftSign() {
    Log::Info("___ ON TAPPED LEFT SIGN");
    Log::Info("pathDecisionComplex.IsLeftPathChosen: {}", TrueOrFalse(pathDecisionComplex->IsLeftPathChosen()));
    // The right sign makes the opposite test on the same flag, so a tap on the closed branch's
    // sign does nothing.
    if (!pathDecisionComplex->IsLeftPathChosen()) return;
    Log::Info("ON TAPPED AT LEFT SIGN");
    DriveTo(*leftSignTravelPosition);
}

void Crossroad::OnTappedAtRightSign() {
    Log::Info("___ ON TAPPED RIGHT SIGN");
    Log::Info("pathDecisionComplex.IsLeftPathChosen: {}", TrueOrFalse(pathDecisionComplex->IsLeftPathChosen()));
    if (pathDecisionComplex->IsLeftPathChosen()) return;
    Log::Info("ON TAPPED AT RIGHT SIGN");
    DriveTo(*rightSignTravelPosition);
}

void Crossroad::DriveTo(const Transform& place) {
    // The engine's present speed is cleared before it is given the new target.
    Engine().SetCurrentSpeed(0);
    Engine().trainCharacterInputController->TravelToPositionExperimental(place.Position());
}
