/*
 * Runs a bin's lid and decides what becomes of a piece dropped into it. ItemReceived takes any
 * rubbish at once and leaves the verdict to ProcessItem, a routine that flies the piece in, waits,
 * and then calls Accept or ThrowOut. A piece may vanish during a wait, so the routine tests its
 * reference after each one. A swallowed piece is reported straight to the controller, while both
 * verdicts are also announced through events. The lid's half-open state runs out on a timer,
 * whereas the fully open state lasts until Close.
 */
#include "activities/recycling/RecyclingBin.h"

#include "activities/recycling/RecycleActivityController.h"
#include "activities/recycling/RecycleDraggableObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "input/touch/InteractiveObject.h"
#include "trains/character/TrainCharacter.h"
#include "trains/face/LookingController.h"
#include "trains/journey/JourneyController.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr float HoverSeconds = 0.2f;
constexpr float SettleSeconds = 0.1f;  ///< The last part of a flight in: down onto the bin's floor.
constexpr float ReleaseSeconds = 0.2f;
constexpr float RejectionSeconds = 0.5f;
constexpr float GlanceSeconds = 2;
// Both points are local to the bin. The flight ends 0.9 above the resting point, and the settling
// move covers that last drop.
const Vec3 AboveBin{0, 1.5f, -0.5f};
const Vec3 InBin{0, 0.6f, -0.5f};

void Glance(const JourneyController& journey, Ref<Transform> target) {
    const Ref<TrainCharacter> engine = journey.GetTrainCharacter();
    // Does nothing when the engine, its looking controller or the target is absent, so callers
    // need no checks for these.
    if (engine && engine->GetLookingController() && target) {
        engine->GetLookingController()->SetTemporaryObjectOfInterest(target, GlanceSeconds);
    }
}

}  // namespace

void RecyclingBin::Describe(TypeBuilder<RecyclingBin>& type) {
    type.Inject(&RecyclingBin::journeyController);
    type.Field("containerAcceptsType", &RecyclingBin::containerAcceptsType);
    type.Field("recycleActivityController", &RecyclingBin::recycleActivityController);
    type.Field("interactiveObject", &RecyclingBin::interactiveObject);
    type.Field("animator", &RecyclingBin::animator);
    type.Field("itemAcceptedSFX", &RecyclingBin::itemAcceptedSFX);
    type.Field("itemRejectedSFX", &RecyclingBin::itemRejectedSFX);
    type.Field("itemJumpingOutSFX", &RecyclingBin::itemJumpingOutSFX);
    type.Property("hoverTimer", &RecyclingBin::hoverTimer);
    type.Operation("Open", &RecyclingBin::Open);
    type.Operation("Close", &RecyclingBin::Close);
    type.Operation("DoWobble", &RecyclingBin::DoWobble);
}

void RecyclingBin::OnStarted() {
    if (interactiveObject) interactiveObject->Tapped().AddListener(Action<>{this, &RecyclingBin::Tapped});
}

void RecyclingBin::Tapped() { recycleActivityController->SetCurrentlyActiveRecyclingContainer(this, false); }

void RecyclingBin::OnFrame() {
    // Zero means no countdown, so the animator is written only on the frame when the time runs
    // out. Hovering refills the timer to 0.2, and the lid drops that long after the finger has
    // left.
    if (hoverTimer <= 0) return;
    hoverTimer -= Time::DeltaTime();
    if (hoverTimer > 0) return;
    hoverTimer = 0;
    animator->SetBool("HalfOpen", false);
}

void RecyclingBin::Open() {
    animator->SetBool("LidOpened", true);
    animator->SetBool("HalfOpen", false);
    // Ends any countdown left from hovering, so OnFrame has nothing more to do to the lid.
    hoverTimer = 0;
}

void RecyclingBin::Close() {
    animator->SetBool("LidOpened", false);
    animator->SetBool("HalfOpen", false);
    hoverTimer = 0;
}

void RecyclingBin::CurrentlyHovered() {
    animator->SetBool("HalfOpen", true);
    hoverTimer = HoverSeconds;
}

void RecyclingBin::CartExitAndReenter() { animator->SetTrigger("CartFull"); }

void RecyclingBin::DoWobble() { WobbleInPlace(GetTransform()); }

// True means taken, not correct: a piece of the wrong material also gets true and is thrown out
// later. False is only for objects that are not rubbish.
bool RecyclingBin::ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) {
    const Ref<RecycleDraggableObject> item = draggableObject.As<RecycleDraggableObject>();
    if (!item) return false;
    StartRoutine(ProcessItem(item, jumpDuration));
    return true;
}

// With a jumpDuration of 0.6 the release sound comes at 0.5 seconds, the verdict at 0.7, and a
// wrong piece is thrown out at 1.2.
TimedRoutine RecyclingBin::ProcessItem(Ref<RecycleDraggableObject> item, float jumpDuration) {
    // Stretches or shortens the countdown to the length of the flight, so a lid already half open
    // stays so until the piece is in. It does not lift a closed lid.
    hoverTimer = jumpDuration;
    // Stays set through the flight and the verdict. A rejected piece has it undone when it lands
    // on the pile.
    item->SetRigidBodyTo(true);
    FlyIn(*item, jumpDuration);
    co_await Seconds(jumpDuration - SettleSeconds);
    if (!item) co_return;
    Audio::Get().PlayAt(item->soundOnContainerRelease, GetTransform());
    co_await Seconds(ReleaseSeconds);
    if (!item) co_return;
    if (item->recycleItemType == containerAcceptsType) {
        Accept(*item);
        co_return;
    }
    Audio::Get().PlayAt(itemRejectedSFX, GetTransform());
    animator->SetTrigger("WrongItem");
    co_await Seconds(RejectionSeconds);
    if (item) ThrowOut(item);
}

void RecyclingBin::FlyIn(RecycleDraggableObject& item, float jumpDuration) {
    Transform& itemTransform = item.GetTransform();
    // Zero would leave the jump tween with -0.1 seconds, so the piece is put at the bin's origin
    // without tween or sound.
    if (jumpDuration == 0) {
        Log::Info("RecyclingBin SHOULD NEVER HAPPEN XX");
        itemTransform.SetParent(GetTransform());
        itemTransform.SetLocalPosition({});
        return;
    }
    // The parent is set before the tween because the flight's targets are local to the bin.
    itemTransform.SetParent(GetTransform());
    constexpr float Power = 4;
    Tweens::JumpLocal(itemTransform, AboveBin, Power, 1, jumpDuration - SettleSeconds)
        .OnComplete({&item, [&item] { Tweens::MoveLocal(item.GetTransform(), InBin, SettleSeconds); }});
    Audio::Get().PlayAt(item.soundOnItemFlyingIntoContainer, GetTransform());
}

void RecyclingBin::Accept(RecycleDraggableObject& item) {
    // On a right answer the engine looks towards the camera, and so out at the player.
    if (const Ref<Camera> camera = Camera::Main()) Glance(*journeyController, camera->GetTransform());
    Audio::Get().PlayAt(itemAcceptedSFX, GetTransform());
    // Hides the piece at once, and the idle hint passes over inactive pieces. The controller is
    // told while the piece still exists, and the event comes last, after the removal has been
    // reported.
    item.GetObject().SetActive(false);
    recycleActivityController->RemoveRecyclingItemInstance(&item);
    Destroy(item.GetObject());
    recycleSuccessful.Trigger();
}

// Works as a chain of completions: 0.1 seconds up to the rim, then a change of parent, then a
// 0.9-second jump onto the pile.
void RecyclingBin::ThrowOut(Ref<RecycleDraggableObject> item) {
    constexpr float PopSeconds = 0.1f, LandingSeconds = 0.9f, Power = 3, Spread = 2;
    Audio::Get().Play(itemJumpingOutSFX);
    Glance(*journeyController, item->GetTransform());
    const Ref<Transform> pile = recycleActivityController->RejectedTrashHolder();
    Tweens::MoveLocal(item->GetTransform(), AboveBin, PopSeconds)
        .OnComplete({item, [item, pile] {
                         // Changed only once the piece is above the bin, because the pop-out
                         // target is local to the bin and the landing spot is local to the pile.
                         item->GetTransform().SetParent(pile);
                         const Vec3 landing{Random::Range(-Spread, Spread), 0, 0};
                         Tweens::JumpLocal(item->GetTransform(), landing, Power, 1, LandingSeconds)
                             .OnComplete({item, [item] {
                                              item->SetRigidBodyTo(false);
                                              // The piece is loose again and may wobble at once.
                                              // One whose wobble was deactivated, or which has a
                                              // container by now, ignores this.
                                              item->StartIdleWobble(0);
                                          }});
                     }});
    // Fires as the throw begins, about a second before the piece lands, so listeners must not
    // expect it on the pile yet.
    recycleFailed.Trigger();
}

}  // namespace Cindergrove::Scripts::Interactions
