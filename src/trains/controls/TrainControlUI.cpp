/*
 * Runs the driving panel: buttons pass their presses to the movement controller or the journey and
 * play clips, and each frame shows the resulting speed as a pressure bar, a rattle and a whistle.
 * ShowPressure has to run first in the frame, because the rattle and the whistle test the pressure
 * it has just smoothed. Rattle also advances the shake clock that ShakeWhistle reads. When the
 * panel is left alone, an idle timer makes the green button blink as a reminder.
 */
#include "trains/controls/TrainControlUI.h"

#include "core/utils/ListUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/SmoothDamp.h"
#include "engine/ui/graphics/Image.h"
#include "input/pointer/InputHandler.h"
#include "trains/journey/JourneyController.h"
#include "trains/movement/TrainMovementController.h"

void TrainControlUI::Describe(TypeBuilder<TrainControlUI>& type) {
    type.Base<SteamGauge>();
    type.Field("goButtonInputHandler", &TrainControlUI::goButtonInputHandler);
    type.Field("hornButtonInputHandler", &TrainControlUI::hornButtonInputHandler);
    type.Field("stopButtonInputHandler", &TrainControlUI::stopButtonInputHandler);
    type.Field("turnAroundInputHandler", &TrainControlUI::turnAroundInputHandler);
    type.Field("pressureBarImage", &TrainControlUI::pressureBarImage);
    type.Field("whistleGO", &TrainControlUI::whistleGO);
    type.Field("litUpGreenButton", &TrainControlUI::litUpGreenButton);
    type.Field("allShakingLoopSource", &TrainControlUI::allShakingLoopSource);
    type.Field("oneShotsAudioSource", &TrainControlUI::oneShotsAudioSource);
    type.Field("chugClips", &TrainControlUI::chugClips);
    type.Field("goButtonClip_Released", &TrainControlUI::goButtonClip_Released);
    type.Field("goButtonLightOnClip", &TrainControlUI::goButtonLightOnClip);
    type.Field("goButtonLightOffClip", &TrainControlUI::goButtonLightOffClip);
    type.Field("hornButtonClip_Pressed", &TrainControlUI::hornButtonClip_Pressed);
    type.Field("hornButtonClip_Released", &TrainControlUI::hornButtonClip_Released);
    type.Field("breakButtonClip_Pressed", &TrainControlUI::breakButtonClip_Pressed);
    type.Field("breakButtonClip_Released", &TrainControlUI::breakButtonClip_Released);
    type.Field("turnButtonClip_Pressed", &TrainControlUI::turnButtonClip_Pressed);
    type.Field("turnAroundClip_Left", &TrainControlUI::turnAroundClip_Left);
    type.Field("turnAroundClip_Right", &TrainControlUI::turnAroundClip_Right);
    type.Field("maxSpeedWhistleClip", &TrainControlUI::maxSpeedWhistleClip);
    type.Property("barDisplayPressure", &TrainControlUI::barDisplayPressure);
    type.Operation("HandlePressed", &TrainControlUI::HandlePressed);
    type.Operation("HandleReleased", &TrainControlUI::HandleReleased);
}

void TrainControlUI::OnStarted() {
    // Idle time counts from here, so the first reminder also waits its full 20 seconds.
    lastGoButtonInteractionTime = Time::Now();
    ListenToButtons();
    SteamGauge::OnStarted();
    whistleRect = whistleGO->GetComponent<RectTransform>();
    // The whistle needs a first child with a rect of its own. The pop scales the outer rect and
    // the tremble scales the inner one, so neither overwrites the other.
    whistleShakeChildRect = whistleGO->GetTransform().Child(0).GetComponent<RectTransform>();
}

void TrainControlUI::ListenToButtons() {
    goButtonInputHandler->OnPointerDownEvent().AddListener({this, &TrainControlUI::GoPressed});
    goButtonInputHandler->OnPointerUpEvent().AddListener({this, &TrainControlUI::GoReleased});
    hornButtonInputHandler->OnPointerDownEvent().AddListener({this, &TrainControlUI::HornPressed});
    hornButtonInputHandler->OnPointerUpEvent().AddListener({this, &TrainControlUI::HornReleased});
    stopButtonInputHandler->OnPointerDownEvent().AddListener({this, &TrainControlUI::StopPressed});
    stopButtonInputHandler->OnPointerUpEvent().AddListener({this, &TrainControlUI::StopReleased});
    turnAroundInputHandler->OnPointerDownEvent().AddListener({this, &TrainControlUI::TurnPressed});
    turnAroundInputHandler->OnPointerClickEvent().AddListener({this, &TrainControlUI::TurnClicked});
}

void TrainControlUI::Play(AssetRef<AudioClip> clip, float volume) const {
    oneShotsAudioSource->PlayOneShot(std::move(clip), volume);
}

void TrainControlUI::GoPressed(PointerEvent&) {
    Train().HandleGoButtonPressed();
    // The volume runs from 0.25 at half the cruising speed or less to 0.5 at cruising speed and
    // above; a pace of 0.8 gives 0.4.
    Play(Utils::RandomElement(chugClips), Clamp(normalizedCurrentSpeed, 0.5f, 1) / 2);
}

void TrainControlUI::GoReleased(PointerEvent&) {
    Train().HandleGoButtonReleased();
    Play(goButtonClip_Released);
    litUpGreenButton->SetActive(false);
    lastGoButtonInteractionTime = Time::Now();
}

void TrainControlUI::HornPressed(PointerEvent&) {
    Train().HandleHornButtonPressed();
    Play(hornButtonClip_Pressed);
}

void TrainControlUI::StopPressed(PointerEvent&) {
    Train().HandleBreakButtonPressed();
    Play(breakButtonClip_Pressed);
}

void TrainControlUI::StopReleased(PointerEvent&) {
    Train().HandleBreakButtonReleased();
    Play(breakButtonClip_Released);
}

void TrainControlUI::TurnClicked(PointerEvent&) {
    journeyController->TurnTrainAround();
    // The count serves only to alternate the clips; it does not follow which way the train is
    // facing.
    Play(++turnCount % 2 == 1 ? turnAroundClip_Right : turnAroundClip_Left);
}

void TrainControlUI::HandleReleased() {
    Release();
    lastGoButtonInteractionTime = Time::Now();
}

void TrainControlUI::OnFrame() {
    constexpr float SteepDescent = -0.3f, IdleSeconds = 20;
    ShowPressure();
    Rattle();
    if (whistleActive) ShakeWhistle();

    if (isPressed) {
        // Pressure reaches 1 only at about 1.5 times the cruising speed, since cruising fills
        // 0.67. whistleActive bars a second whistle while one is showing, as both would scale and
        // hide the same object.
        if (barDisplayPressure >= 1 && Train().SlopeValue() < SteepDescent && !whistleActive) StartRoutine(Whistle());
    } else if (Time::Now() - lastGoButtonInteractionTime > IdleSeconds) {
        // Restarted before the routine, or a new reminder would begin on every following frame.
        lastGoButtonInteractionTime = Time::Now();
        StartRoutine(RemindOfGreenButton());
    }
}

void TrainControlUI::ShowPressure() {
    constexpr float RisingSeconds = 0.25f, FallingSeconds = 0.05f;
    normalizedCurrentSpeed = Pace();
    const float target = normalizedCurrentSpeed * CruisingPressure;
    // The bar fills more slowly than it empties, so a burst of speed builds up visibly while a
    // loss of speed shows almost at once.
    const float seconds = barDisplayPressure < target ? RisingSeconds : FallingSeconds;
    // The value is not limited to 1 here; the checks for full pressure depend on its getting that
    // far.
    barDisplayPressure = SmoothDamp(barDisplayPressure, target, needleAngleChangeVelocity, seconds, Time::DeltaTime());
    pressureBarImage->SetFillAmount(barDisplayPressure);
}

/// From about 1.2 times the cruising speed on. The panel shakes sideways and down, never up.
void TrainControlUI::Rattle() {
    constexpr float ShakesPerSecond = 8, Amplitude = 0.3f;
    // 0 up to a pressure of about 0.82, about half at 0.95, and 1 from about 1.09, which is some
    // 1.6 times the cruising speed.
    const float shake = Clamp01(barDisplayPressure * 3.67f - 3);
    // AdvanceShake must stay on the left of the test: it moves the clock, which has to run at low
    // pressure too. The noise is exchanged only as the clock comes round, not in the middle of a
    // shake.
    if (AdvanceShake() && barDisplayPressure >= 1) RenewNoise();
    const Vec2 offset = Tremble(ShakesPerSecond) * (steamPressureShakeMultiplier * shake * Amplitude);
    SetOffset({offset.x, -std::abs(offset.y)});

    AudioSource& loop = *allShakingLoopSource;
    loop.volume = shake / 2;
    loop.pitch = Lerp(0.9f, 1.25f, shake);
    // The loop is touched only when it has to start or stop, so it plays through while the shake
    // lasts. Comparing with exactly 0 works because Clamp01 returns that value for everything
    // below the threshold.
    if (shake > 0 && !loop.IsPlaying()) loop.Play();
    if (shake == 0 && loop.IsPlaying()) loop.Stop();
}

void TrainControlUI::ShakeWhistle() const {
    constexpr float ShakesPerSecond = 20, MostSwell = 0.3f;
    const Vec2 tremble = Tremble(ShakesPerSecond);
    // Each axis swells on its own, between 1 and 1.3 times its size.
    whistleShakeChildRect->GetTransform().SetLocalScale({1.0f + tremble * MostSwell, 1});
    whistleShakeChildRect->SetAnchoredPosition(tremble * (steamPressureShakeMultiplier / 2));
}

TimedRoutine TrainControlUI::Whistle() {
    constexpr float PopSeconds = 0.33f;
    Transform& whistle = whistleRect->GetTransform();
    // Back easing overshoots: the whistle grows a little past full size before it settles, and on
    // the way out swells briefly before it shrinks.
    const auto popUp = [&whistle](float t) { whistle.SetLocalScale(Vec3(Easing::Back::Out(t))); };
    const auto popDown = [&whistle](float t) { whistle.SetLocalScale(Vec3(1 - Easing::Back::In(t))); };

    whistleActive = true;
    whistleGO->SetActive(true);
    // Started without waiting, so that the pop and the clip begin together. The clip should last
    // longer than the pop, because popDown scales the same rect once it ends.
    StartRoutine(Utils::DoActionForDuration(PopSeconds, popUp));
    Play(maxSpeedWhistleClip);
    co_await Seconds(maxSpeedWhistleClip->Length());
    // Waited for, unlike the pop up, so the whistle is hidden only after it has shrunk.
    co_await Utils::DoActionForDuration(PopSeconds, popDown);
    whistleGO->SetActive(false);
    // Cleared last, which allows the next whistle.
    whistleActive = false;
}

TimedRoutine TrainControlUI::RemindOfGreenButton() {
    constexpr float BlinkSeconds = 0.3f;
    LightGreenButton(true);
    co_await Seconds(BlinkSeconds);
    LightGreenButton(false);
    // A press during the first blink makes the second one needless. The light is already off here,
    // so leaving early does not strand it lit.
    if (isPressed) co_return;
    co_await Seconds(BlinkSeconds);
    LightGreenButton(true);
    co_await Seconds(BlinkSeconds);
    LightGreenButton(false);
}

void TrainControlUI::LightGreenButton(bool isLit) const {
    litUpGreenButton->SetActive(isLit);
    Play(isLit ? goButtonLightOnClip : goButtonLightOffClip);
}
