/*
 * Drives a crystal through its three states: wobbling and riding along on the journey, being
 * dragged and signalling on the cave floor, and sounding as a key on the wall. Presses arrive
 * through listeners, taps, drags and contacts through overrides, and CurrentState decides which of
 * them act and whether the cave's hint timer is touched. The shine routines share one material
 * value, and the tweens share the transform, so an effect that is cut short has to put its value
 * back. Outside the cave there is no activity, and each use of it is tested first.
 */
#include "activities/crystals/CrystalsDraggableObject.h"

#include "activities/crystals/CrystalSlot.h"
#include "activities/crystals/CrystalSlotActivity.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "input/touch/InteractiveObject.h"

namespace {

constexpr const char* ShineValue = "_Contrast";

}  // namespace

void CrystalsDraggableObject::Describe(TypeBuilder<CrystalsDraggableObject>& type) {
    type.Base<RewardDraggableObject>();
    // Optional, because a crystal can exist without a cave around it; the reference then stays
    // null.
    type.InjectOptional(&CrystalsDraggableObject::crystalSlotActivity);
    type.Field("DropPosition", &CrystalsDraggableObject::DropPosition);
    type.Field("CurrentState", &CrystalsDraggableObject::CurrentState);
    type.Field("scaleAtCart", &CrystalsDraggableObject::scaleAtCart);
    type.Field("interactiveObject", &CrystalsDraggableObject::interactiveObject);
    type.Field("size", &CrystalsDraggableObject::size);
    type.Field("signalParticles", &CrystalsDraggableObject::signalParticles);
    type.Field("crystalMeshRenderer", &CrystalsDraggableObject::crystalMeshRenderer);
    type.Field("sustainedNote", &CrystalsDraggableObject::sustainedNote);
    type.Field("regularNote", &CrystalsDraggableObject::regularNote);
    type.Field("genericTapSound", &CrystalsDraggableObject::genericTapSound);
    type.Field("signalSound", &CrystalsDraggableObject::signalSound);
    type.Field("wrongPlacementSound", &CrystalsDraggableObject::wrongPlacementSound);
    type.Field("timeToLongPress", &CrystalsDraggableObject::timeToLongPress);
    type.Property("isSustainingNote", &CrystalsDraggableObject::isSustainingNote);
    type.Property("isSignaling", &CrystalsDraggableObject::isSignaling);
    type.Property("startWobbleDelay", &CrystalsDraggableObject::startWobbleDelay);
    type.Operation("OnHold", &CrystalsDraggableObject::OnHold);
    type.Operation("PlayMusicalNote", &CrystalsDraggableObject::PlayMusicalNote);
    type.Operation("WallSignaling", &CrystalsDraggableObject::WallSignaling);
    type.Operation("PlayWrongPlacementSound", &CrystalsDraggableObject::PlayWrongPlacementSound);
    type.Operation("Signal", &CrystalsDraggableObject::Signal);
    type.Operation("Shine", &CrystalsDraggableObject::Shine);
}

void CrystalsDraggableObject::SetShine(float value) {
    // The values are fetched on the first call and the pointer is kept, since the shine routines
    // come here on each frame.
    if (!crystalMaterial) crystalMaterial = &crystalMeshRenderer->Values();
    crystalMaterial->SetFloat(ShineValue, value);
}

void CrystalsDraggableObject::OnStarted() {
    SetShine(0);
    // A random delay keeps crystals that start together from wobbling in step.
    startWobbleDelay = Random::Range(0.1f, 1.5f);
    StartRoutine(Quobbin::Utils::DoAfter(startWobbleDelay, [this] { StartIdleWobble(); }));
    OnObjectAddedToContainer.AddListener({this, &CrystalsDraggableObject::OnCrystalAddedToContainer});
    OnObjectRemovedFromContainer.AddListener({this, &CrystalsDraggableObject::OnCrystalRemovedFromContainer});
    interactiveObject->Pressed().AddListener({this, &CrystalsDraggableObject::OnPointerDown});
    interactiveObject->Released().AddListener({this, &CrystalsDraggableObject::OnPointerUp});
}

void CrystalsDraggableObject::OnDeactivated() {
    OnObjectAddedToContainer.RemoveListener({this, &CrystalsDraggableObject::OnCrystalAddedToContainer});
    OnObjectRemovedFromContainer.RemoveListener({this, &CrystalsDraggableObject::OnCrystalRemovedFromContainer});
    // The container events above belong to the crystal itself, while interactiveObject is a
    // separate object and may be null by now.
    if (!interactiveObject) return;
    interactiveObject->Pressed().RemoveListener({this, &CrystalsDraggableObject::OnPointerDown});
    interactiveObject->Released().RemoveListener({this, &CrystalsDraggableObject::OnPointerUp});
}

void CrystalsDraggableObject::OnFrame() {
    if (CurrentState != CrystalState::OnActivityWall || !isTouching) return;
    currentTouchTime += Time::DeltaTime();
    // Once the limit of 0.5 seconds is passed, each further frame of the press calls this again;
    // the isSustainingNote guard turns those calls into no-ops.
    if (currentTouchTime >= timeToLongPress) StartSustainedLoop();
}

void CrystalsDraggableObject::OnPointerDown(Ref<SceneObject>) {
    isTouching = true;
    PauseCaveTimeout();
}

void CrystalsDraggableObject::OnPointerUp(Ref<SceneObject>) {
    isTouching = false;
    // Without the reset short presses would add up: two of 0.3 seconds would count as one long
    // press.
    currentTouchTime = 0;
    StopSustainedLoop();
    RestartCaveTimeout();
}

void CrystalsDraggableObject::PauseCaveTimeout() {
    if (CurrentState != CrystalState::OnJourney && crystalSlotActivity) crystalSlotActivity->StopTimeout();
}

void CrystalsDraggableObject::RestartCaveTimeout() {
    if (CurrentState != CrystalState::OnJourney && crystalSlotActivity) crystalSlotActivity->RestartTimeout();
}

void CrystalsDraggableObject::ResetCaveCountdown() {
    // Needs no state test, as it is called only from the wall and ground cases of a tap.
    if (crystalSlotActivity) crystalSlotActivity->ResetTimeout();
}

void CrystalsDraggableObject::Shine(float shineDuration) {
    // The running shine has to end first, or two routines would write different values in the same
    // frame.
    StopShine();
    shineRoutine = StartRoutine(ShineCrystal(shineDuration));
}

void CrystalsDraggableObject::StopShine() {
    // Reaches only the routine started by Shine. The sustained glow is not kept in this handle and
    // ends through isSustainingNote.
    shineRoutine.Stop();
    SetShine(0);
}

void CrystalsDraggableObject::Signal() {
    if (signalParticles) {
        // Drops particles left from an earlier signal, so that the burst starts afresh.
        signalParticles->Clear();
        signalParticles->Play();
    }
    PlaySound(signalSound);
    // Sound and particles come with each signal, but the punch only on the ground and one at a
    // time. A second signal within the 0.8 seconds of a running punch adds no punch.
    if (CurrentState != CrystalState::OnActivityGround || isSignaling) return;
    isSignaling = true;
    signalRoutine = StartRoutine(SignalPunch());
}

TimedRoutine CrystalsDraggableObject::SignalPunch() {
    constexpr float PunchSeconds = 0.4f;
    for (int punch = 0; punch < 2; ++punch) {
        Tweens::PunchScale(GetTransform(), Vec3(0.3f), PunchSeconds, 3, 0);
        // Waits exactly one punch, so the second starts when the first has ended: 2 x 0.4 = 0.8
        // seconds in all.
        co_await Seconds(PunchSeconds);
    }
    isSignaling = false;
}

void CrystalsDraggableObject::PlaySound(const std::string& name) { Audio::Get().Play(name); }

void CrystalsDraggableObject::StartSustainedLoop() {
    if (isSustainingNote) return;
    isSustainingNote = true;
    PlaySound(sustainedNote);
    StartRoutine(ShineCrystalSustained());
    // OnHold can lead here in any state, hence the wall test before a note is reported.
    if (CurrentState == CrystalState::OnActivityWall && crystalSlotActivity) crystalSlotActivity->OnHitKalimbaNote();
}

void CrystalsDraggableObject::StopSustainedLoop() {
    isSustainingNote = false;
    // Two stops are needed: the first ends sounds tied to this transform, while the sustained note
    // was started without a transform and is stopped by name.
    Audio::Get().StopAllAt(GetTransform());
    Audio::Get().Stop(sustainedNote);
}

void CrystalsDraggableObject::Celebrate(float shineDuration) {
    PlaySound(regularNote);
    // On the wall this adds the particles and the signal sound but no punch, which needs the
    // ground state.
    Signal();
    Shine(shineDuration);
}

void CrystalsDraggableObject::WallSignaling(float shineDuration) {
    PlaySound(regularNote);
    Shine(shineDuration);
}

void CrystalsDraggableObject::ResetSignalScale() {
    // The order matters. The routine goes first, so that it cannot start its second punch after
    // the kill; the scale is then set to 1, as a killed punch may leave it anywhere in between.
    // The flag is cleared by hand because the stopped routine never reaches its own last line, and
    // Signal would otherwise refuse to punch from then on.
    signalRoutine.Stop();
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(1));
    isSignaling = false;
}

void CrystalsDraggableObject::StartIdleWobble() {
    if (owningContainer || activelyDragged || wobbleHeld || idleWobbleRoutine) return;
    idleWobbleRoutine = StartRoutine(IdleWobble());
}

TimedRoutine CrystalsDraggableObject::IdleWobble() {
    constexpr float Degrees = 10, OutSeconds = 0.1f, AcrossSeconds = 0.2f;
    // Tested once per round, and a round lasts 0.4 seconds of motion plus a pause of 2.1 to 3.9,
    // so 2.5 to 4.3 seconds. A drag does not wait for that: DragStarted stops the routine itself.
    while (!owningContainer && !activelyDragged && CurrentState == CrystalState::OnJourney) {
        Transform& transform = GetTransform();
        const Vec3 euler = transform.LocalEulerAngles();
        const auto turnTo = [&](float z, float seconds) {
            return Tweens::RotateLocal(transform, FromEuler(euler.x, euler.y, z), seconds).SetEase(Ease::InOutSine);
        };
        // Swings around the angle read at the start of the round and returns to it, so the rest
        // pose does not drift: from 30 degrees it goes to 40, 20 and back to 30. The middle leg
        // covers twice the angle in twice the time.
        Tweens::Sequence(transform)
            .Append(turnTo(euler.z + Degrees, OutSeconds))
            .Append(turnTo(euler.z - Degrees, AcrossSeconds))
            .Append(turnTo(euler.z, OutSeconds));
        co_await Seconds(OutSeconds * 2 + AcrossSeconds + Random::Range(2.1f, 3.9f));
    }
    idleWobbleRoutine = nullptr;
}

void CrystalsDraggableObject::OnCrystalAddedToContainer() {
    Audio::Get().PlayAt(soundOnContainerReward, GetTransform());
    // Shrinks the crystal for the cart only; one put into a container in the cave keeps its scale.
    if (CurrentState == CrystalState::OnJourney) GetTransform().SetLocalScale(Vec3(scaleAtCart));
}

void CrystalsDraggableObject::OnCrystalRemovedFromContainer() {
    GetTransform().SetLocalScale(Vec3(1));
    // With a cave activity present, leaving a container puts the crystal on the ground, which also
    // rules out wobble and contact handling. Without one the state stays as it was.
    if (crystalSlotActivity) CurrentState = CrystalState::OnActivityGround;
}

void CrystalsDraggableObject::DragStarted() {
    if (CurrentState != CrystalState::OnJourney) {
        // A punch may still be running when the drag begins; ending it here lets the crystal be
        // carried at full scale.
        ResetSignalScale();
        PauseCaveTimeout();
    }
    if (idleWobbleRoutine) {
        idleWobbleRoutine.Stop();
        wobbleHeld = true;
    }
    // The drag can catch the crystal in mid-swing, so its rotation is reset before the base class
    // takes over.
    GetTransform().SetLocalRotation({});
    RewardDraggableObject::DragStarted();
}

void CrystalsDraggableObject::DragFinished() {
    // Runs before the base finishes the drag, so the state tested is the one the crystal had while
    // it was carried. The call below goes to DraggableObject directly, unlike in DragStarted.
    RestartCaveTimeout();
    DraggableObject::DragFinished();
}

void CrystalsDraggableObject::OnContactBegin(const Contact& contact) {
    if (CurrentState == CrystalState::OnJourney) DraggableObject::OnContactBegin(contact);
}

void CrystalsDraggableObject::Tapped() {
    switch (CurrentState) {
        case CrystalState::OnJourney:
            Shine(1);
            RewardDraggableObject::Tapped();
            break;
        case CrystalState::OnActivityWall:
            ResetCaveCountdown();
            PlaySound(regularNote);
            Shine(0.4f);
            if (crystalSlotActivity) crystalSlotActivity->OnHitKalimbaNote();
            break;
        case CrystalState::OnActivityGround:
            // A tap reported during a drag is ignored here.
            if (!activelyDragged) TappedOnGround();
            break;
    }
}

void CrystalsDraggableObject::TappedOnGround() {
    GetTransform().SetLocalRotation({});
    // Crystal and slot signal together to show the match. With no activity, or no slot of this
    // size, only the crystal signals.
    const Ref<CrystalSlot> slot = crystalSlotActivity ? crystalSlotActivity->GetCrystalSlotBySize(size) : nullptr;
    PlaySound(genericTapSound);
    Signal();
    ResetCaveCountdown();
    if (slot) slot->Signal();
}

TimedRoutine CrystalsDraggableObject::ShineCrystal(float duration) {
    // Rises evenly and then drops to dark: with a duration of 0.4 the value at 0.1 seconds is
    // 0.25. A duration of zero skips the loop, so nothing is divided by it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetShine(elapsed / duration);
        co_await NextFrame();
    }
    SetShine(0);
}

TimedRoutine CrystalsDraggableObject::ShineCrystalSustained() {
    constexpr float RiseSeconds = 0.5f;
    for (float elapsed = 0; elapsed < RiseSeconds; elapsed += Time::DeltaTime()) {
        SetShine(elapsed / RiseSeconds);
        co_await NextFrame();
    }
    // The flag is first read after the rise, so a release before 0.5 seconds still lets the glow
    // finish rising before it goes dark.
    while (isSustainingNote) {
        SetShine(1);
        co_await NextFrame();
    }
    SetShine(0);
}
