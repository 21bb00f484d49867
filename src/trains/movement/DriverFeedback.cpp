/*
 * Turns what the speed model reports into animator triggers, sounds, glances and voice requests.
 * The engine is looked up through the journey on each use, so without one the face and voice
 * effects drop out while the sounds still play. Timestamps and flags carried between calls keep
 * lines from repeating, since several of these methods are called step after step.
 */
#include "trains/movement/DriverFeedback.h"

#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/LookingController.h"
#include "trains/journey/JourneyController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"

namespace {

constexpr std::array JoyfulLines{UtteranceRequest::Hooray,      UtteranceRequest::Yaay, UtteranceRequest::Yippee,
                                 UtteranceRequest::ThatsSoCool, UtteranceRequest::Wow,  UtteranceRequest::Weee,
                                 UtteranceRequest::Whoohoo};

/// Brakes put on above this pace are heard.
constexpr float SquealingPace = 0.5f;

}  // namespace

void TrainMovementController::DescribeInjection(TypeBuilder<TrainMovementController>& type) {
    type.InjectOptional(&TrainMovementController::Construct);
}

void DriverFeedback::Connect(Ref<JourneyController> journey, Ref<JourneyCharacterUtteranceController> voice) {
    journeyController = journey;
    journeyCharacterUtteranceController = voice;
}

Ref<TrainCharacter> DriverFeedback::PlayerEngine() const {
    return journeyController ? journeyController->GetTrainCharacter() : nullptr;
}

bool DriverFeedback::IsControlSwitchedOff() const {
    const Ref<TrainCharacter> engine = PlayerEngine();
    // A missing engine or input controller counts as not switched off, so the buttons go on
    // working without a journey.
    return engine && engine->trainCharacterInputController && !engine->trainCharacterInputController->IsEnabled();
}

void DriverFeedback::Trigger(const char* name) const {
    if (const Ref<TrainCharacter> engine = PlayerEngine()) engine->GetAnimator()->SetTrigger(name);
}

void DriverFeedback::SteamBurst() const { Trigger("SteamBurst"); }

void DriverFeedback::Whistle() const { Trigger("Whistle"); }

void DriverFeedback::StrainUphill() {
    constexpr float TriggerSeconds = 0.3f, SecondsBetweenLines = 3;
    const Ref<TrainCharacter> engine = PlayerEngine();
    if (!engine) return;
    Trigger("DeterminedFace");
    train.StartRoutine(Utils::ResetTrigger(engine->GetAnimator(), "DeterminedFace", TriggerSeconds));
    // BeginBraking shares this timestamp, so an effort line from either one quiets the other.
    // After a line at second 10, climbing stays silent up to 13 and braking up to 12. The face is
    // shown regardless.
    if (!journeyCharacterUtteranceController || Time::Now() - timeOfLastPushEffortUtterance <= SecondsBetweenLines)
        return;
    journeyCharacterUtteranceController->RequestUtterance(UtteranceRequest::PushEffort);
    timeOfLastPushEffortUtterance = Time::Now();
}

void DriverFeedback::LookAhead() const {
    constexpr float Reach = 10, LookSeconds = 1;
    const Ref<TrainCharacter> engine = PlayerEngine();
    // A glance must not interrupt the engine while it is speaking.
    if (!engine || engine->UtterancesController()->IsPlayingUtterance()) return;
    const Transform& place = train.GetTransform();
    engine->GetLookingController()->SetTemporaryPointOfInterest(place.Position() + place.Forward() * Reach,
                                                                LookSeconds);
}

// Uses the engine unchecked, so callers must first make sure that there is one.
void DriverFeedback::LookAtCamera() const {
    constexpr float LookSeconds = 2.5f;
    if (const Ref<Camera> camera = Camera::Main())
        PlayerEngine()->GetLookingController()->SetTemporaryObjectOfInterest(camera->GetTransform(), LookSeconds);
}

void DriverFeedback::ShutEyes() const {
    if (const Ref<TrainCharacter> engine = PlayerEngine()) engine->GetEyeBlinks()->CloseEyes();
}

void DriverFeedback::PlayBrakeRelease() const {
    Audio::Get().PlayAt("cgv_global_sfx_train_breaking_end", train.GetTransform());
}

void DriverFeedback::BeginBraking(float pace) {
    constexpr float StrainingPace = 0.9f, SecondsBetweenLines = 2;
    if (pace > SquealingPace) Audio::Get().PlayAt("cgv_global_sfx_train_breaking_start", train.GetTransform());
    if (pace <= StrainingPace || !journeyCharacterUtteranceController) return;
    if (Time::Now() - timeOfLastPushEffortUtterance <= SecondsBetweenLines) return;
    journeyCharacterUtteranceController->RequestUtteranceGuaranteed(UtteranceRequest::PushEffort);
    timeOfLastPushEffortUtterance = Time::Now();
}

// Judges the stop by the pace at which the brake was pressed, since the speed is already close to
// nothing by now. Relief needs a pace above 1.1 at that moment.
void DriverFeedback::ComeToRest(float speed, float paceWhenBraked) {
    constexpr float LastAudibleSpeed = 0.5f, FrighteningPace = 1.1f;
    if (speed > LastAudibleSpeed && paceWhenBraked > SquealingPace) {
        PlayBrakeRelease();
        SteamBurst();
    }
    if (reliefUtteranceFired || paceWhenBraked <= FrighteningPace) return;
    if (!PlayerEngine() || !journeyCharacterUtteranceController) return;
    journeyCharacterUtteranceController->RequestUtteranceGuaranteed(UtteranceRequest::Relief);
    // Set once the line has been requested, so a call without engine or voice doesn't use it up.
    // KeepBraking clears it when braking goes on at higher speed.
    reliefUtteranceFired = true;
    LookAtCamera();
    PlayerEngine()->GetEyeBlinks()->Blink();
}

void DriverFeedback::EnjoySpeed(float pace) {
    constexpr float ThrillingPace = 1.5f, SecondsBetweenWhoops = 8;
    // Joy is armed again by slowing to cruising pace or after 8 seconds. Going 1.6, 1.2, 1.6
    // within that time whoops once; going 1.6, 0.9, 1.6 whoops twice.
    if (pace <= 1 || Time::Now() - timeOfLastSpeedJoyUtterance > SecondsBetweenWhoops) speedUtteranceFired = false;
    if (speedUtteranceFired || pace <= ThrillingPace) return;
    DoSpeedJoyUtterance();
    speedUtteranceFired = true;
}

void DriverFeedback::DoSpeedJoyUtterance() {
    constexpr float GiggleSeconds = 1.25f;
    // Noted before the checks below, so even a call that ends up silent starts the 8 second wait.
    timeOfLastSpeedJoyUtterance = Time::Now();
    if (!obtainedTrainCharacter) obtainedTrainCharacter = train.GetComponent<TrainCharacter>();
    // Other trains may run the same speed model; the voice belongs to the one that carries the
    // journey's engine.
    if (!journeyCharacterUtteranceController || !PlayerEngine() || obtainedTrainCharacter != PlayerEngine()) return;

    // A giggle can't follow a giggle, so the call that it schedules picks a spoken line instead of
    // giggling on.
    laughedWhithLastSpeedUtterance = !laughedWhithLastSpeedUtterance && Random::Range(0, 2) == 1;
    if (laughedWhithLastSpeedUtterance) {
        journeyCharacterUtteranceController->RequestUtterance(UtteranceRequest::Giggle);
        // The handle is kept so that CancelSpeedJoy can stop the follow-up when the brakes go on.
        delayedSpeedJoyUtteranceRoutine =
            train.StartRoutine(Utils::DoAfter(GiggleSeconds, [this] { DoSpeedJoyUtterance(); }));
    } else {
        journeyCharacterUtteranceController->RequestUtterance(JoyfulLines[Random::Index(JoyfulLines.size())]);
    }
    LookAtCamera();
}
