/*
 * Drives a passenger through one replaceable state object, and handles taps, jumps, seats and
 * props around it. Each frame the current state may hand over its successor, and every change goes
 * through TrySetState. A tap near a platform can move the passenger between cart and platform by a
 * chain of tweens, with touch off until FinishJump; elsewhere it brings a cheer or a wave. Seats
 * and hands report back through the Handle methods, which keep the attach point, physics body,
 * lent plane and prop holders in step and tell listeners.
 */
#include "world/passengers/Human.h"

#include "core/utils/ListExtensions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "trains/face/LookingController.h"
#include "trains/journey/JourneyController.h"
#include "world/clothing/ClothingRespawnItem.h"
#include "world/passengers/states/DraggingState.h"
#include "world/passengers/states/HumanStates.h"
#include "world/platforms/PlatformDraggingPeopleManager.h"

namespace {

using Line = HumanAudioController::HumanAudioListIndex;

constexpr float WaveLookSeconds = 2.5f;
constexpr float JumpPower = 1;
constexpr float JumpSeconds = 0.5f;
constexpr float TurnToSeatSeconds = 0.5f;
constexpr float TurnToCameraSeconds = 1;
constexpr float LandingSpread = 2;     ///< To either side, along the platform.
constexpr float LandingHeight = 1.5f;  ///< It falls the rest of the way.
// How far along Axis::Back from the engine the dragging plane lies when no platform is near.
constexpr float TracksideOffset = 3.5f;

// The point must be a PropHoldPoint, as the result of the cast is used unchecked.
HoldPosition PositionOf(Ref<AttachPoint> hand) { return hand.As<PropHoldPoint>()->GetHoldPosition(); }

}  // namespace

void Human::Describe(TypeBuilder<Human>& type) {
    type.Base<Touchable>();
    type.InjectOptional(&Human::journeyController);  // Passengers also stand about outside journeys.
    type.Field("CurrentType", &Human::CurrentType);
    type.Field("visibilityRenderer", &Human::visibilityRenderer);
    type.Field("groundLevel", &Human::groundLevel);
    type.Field("animator", &Human::animator);
    type.Field("lookingController", &Human::lookingController);
    type.Field("attachPoints", &Human::attachPoints);
    type.Field("humanAudioController", &Human::humanAudioController);
    type.Field("clothingRespawners", &Human::clothingRespawners);
    type.Field("dragHengHeight", &Human::dragHengHeight);
    type.Property("currentState", &Human::StateName);
    type.Property("AttachPoint", &Human::attachPoint);
    type.Property("IsNearPlatform", &Human::IsNearPlatform);
    type.Property("IsInAir", &Human::IsInAir);
    type.Property("NumPropsHeld", &Human::NumPropsHeld);
    type.Operation("Cheer", &Human::Cheer);
}

void Human::OnCreated() {
    CGVAbstractTouchable::OnCreated();
    // The plane passes through the starting position. Later moves replace only its position and
    // keep this normal.
    DraggingPlane = CreateDraggingPlane();
    AddPropHolderComponents();
    propHoldPoints = GetComponentsInChildren<PropHoldPoint>();
    visibilityRenderer->GetObject().AddComponent<VisibilityChanger>()->SetTarget(this);
    rigidbody = GetComponent<RigidBody>();
}

// The margin absorbs small errors of height: with the ground at 0, a height of 0.005 counts as
// standing and 0.02 as in the air. A seat above the ground does not count, because an attached
// passenger is ruled out.
bool Human::IsInAir() const { return GetTransform().Position().y > groundLevel + 0.01f && !IsAttached(); }

bool Human::IsVisible() const { return visibilityRenderer->IsVisible(); }

void Human::HoldAt(Vec3 position, Quat rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    rigidbody->SetVelocity({});
}

// States.

void Human::OnFrame() {
    // The copy keeps a state alive that is replaced while it runs.
    const HumanStatePtr state = currentState;
    if (!state) return;
    // A null result means the state carries on. If TrySetState refuses the successor, the present
    // state also stays and is updated again next frame.
    if (HumanStatePtr next = state->Update(Time::DeltaTime())) TrySetState(std::move(next));
}

bool Human::TrySetState(HumanStatePtr state) {
    // The check comes before anything is left, so a refusal leaves the current state untouched.
    if (!CanEnterState(state)) return false;
    // Leaving a state can run a callback that enters another, which has to be left in its turn.
    while (const HumanStatePtr left = std::exchange(currentState, nullptr)) left->Exit();
    // The state is stored before Enter runs, so code called from Enter already sees it as current
    // and may replace it. The local pointer keeps it alive until Enter returns. A null state is
    // accepted too and leaves the passenger with none, which OnFrame skips.
    currentState = state;
    if (state) state->Enter(this, TouchInput(), animator);
    return true;
}

bool Human::CanEnterState(const HumanStatePtr& state) const {
    // Only a turn depends on being idle. The cast yields null for other states and for a null
    // pointer, so those are let in.
    return !dynamic_cast<const TurnToObjectState*>(state.get()) || IsIdle();
}

void Human::SetInitialState() { TrySetState(std::make_shared<IdleState>()); }

HumanStatePtr Human::NewDraggingState() const { return std::make_shared<DraggingState>(); }

bool Human::IsIdle() const { return dynamic_cast<const IdleState*>(currentState.get()); }

std::string Human::StateName() const {
    const IHumanState* state = currentState.get();
    const std::string name = state ? ShortTypeName(typeid(*state)) : "";
    // Keeps what follows the last colon: "A::IdleState" gives "IdleState". Without a colon, rfind
    // returns npos, which wraps to 0 when 1 is added, so the whole name stays, and an empty name
    // stays empty.
    return name.substr(name.rfind(':') + 1);
}

void Human::Cheer() {
    Log::Info("CHEERING STATE");
    TrySetState(ThenIdle<CheeringState>());
}

void Human::WaveAt(Ref<Transform> target) {
    Log::Info("WAVING STATE");
    if (!target) target = Camera::Main()->GetTransform();
    lookingController->SetTemporaryPointOfInterest(target->Position(), WaveLookSeconds);
    humanAudioController->PlayHumanAudioInstant(Line::HelloWave);
    TrySetState(ThenIdle<WavingState>());
}

bool Human::TurnTo(Ref<Transform> target, Action<> doOnComplete) {
    // When the state is refused, the action is dropped without being run, so the caller has to
    // look at the result.
    return TrySetState(std::make_shared<TurnToObjectState>(target, std::move(doOnComplete)));
}

void Human::WhenIdle(Action<> action) {
    // The earlier waiter is stopped and a new one started, so a single routine empties the queue.
    // The queue itself is kept: calls with A, B and A again leave A, B.
    whenIdleRoutine.Stop();
    if (std::ranges::count(whenIdleActions, action) == 0) whenIdleActions.push_back(std::move(action));
    whenIdleRoutine = StartRoutine(WhenIdleRoutine());
}

TimedRoutine Human::WhenIdleRoutine() {
    // Idleness is awaited once, before the first action. The rest follow without another wait,
    // whatever state the earlier ones leave behind.
    co_await Until([this] { return IsIdle(); });
    while (!whenIdleActions.empty()) {
        // The action is taken off the queue before it runs, so it no longer counts as waiting
        // while it does.
        const Action<> action = std::move(whenIdleActions.front());
        whenIdleActions.pop_front();
        action();
    }
}

// Taps and jumps.

void Human::HandleTap() {
    // The flag is read and cleared before any return, so it uses up exactly one tap, even one that
    // a held prop reacts to.
    const bool wasHandled = std::exchange(IsTapHandled, false);
    if (propHolders.DidPerformTapReaction() || wasHandled) return;
    Log::Info("character has been tapped do interaction sound");
    Log::Info("IsNearPlatform: {}", Strings::TrueOrFalse(IsNearPlatform()));
    Log::Info("IsIdle: {}", Strings::TrueOrFalse(IsIdle()));
    IsNearPlatform() ? ChangePlaces() : CheerOrWaveReaction();
}

// A sitting passenger always waves, and no random number is drawn. A standing one cheers on a draw
// of 0.3 and waves on 0.8.
void Human::CheerOrWaveReaction() { !animator->IsSitting() && Random::Value() <= 0.5f ? Cheer() : WaveAt(nullptr); }

void Human::ChangePlaces() {
    Log::Info("IS NEAR PLATFORM, WILL TRY TO JUMP INTO CART OR PLATFORM");
    // A passenger in a cart seat gets out, and any other takes a free seat if there is one. With
    // no seat free, one that stands loose makes a gesture, while one attached to something else
    // does nothing.
    if (attachPoint.As<CartAttachPoint>()) {
        Log::Info("jump to platform");
        JumpToPlatform();
    } else if (journeyController->GetAttachPointAvailable()) {
        Log::Info("jump to cart");
        JumpIntoCart();
    } else if (!IsAttached()) {
        CheerOrWaveReaction();
    }
}

void Human::JumpIntoCart() {
    Audio::Get().Play("cgv_common_sfx_npc_jumping_from_platform");
    humanAudioController->PlayHumanAudioInstant(Line::Interaction);
    // Touch comes back on in FinishJump, the last step of the tween chain, so any new branch in
    // the chain must end there as well.
    touchInput->SetInteractive(false);
    const Ref<AttachPoint> seat = journeyController->GetAttachPointAvailable();
    // This has to be read first, since both SetIsSitting and Detach clear it. A passenger that was
    // sitting turns in no time; a standing one takes half a second.
    const bool wasSitting = animator->IsSitting();
    // Turn and leap can take a second together, and the reservation marks the seat as taken for
    // that time, before the passenger reaches it.
    seat->ReserveFor(this);
    animator->SetIsSitting(false);
    Detach();
    Tweens::LookAt(GetTransform(), seat->GetTransform().Position(), wasSitting ? 0 : TurnToSeatSeconds)
        .OnComplete({this, [this, seat] { LeapOnto(seat); }});
}

void Human::LeapOnto(Ref<AttachPoint> seat) {
    const auto sitDown = [this, seat] {
        seat->Attach(this);
        FinishJump();
    };
    Tweens::Jump(GetTransform(), seat->GetTransform().Position(), JumpPower, 1, JumpSeconds)
        .OnComplete({this, sitDown});
}

void Human::JumpToPlatform() {
    touchInput->SetInteractive(false);
    // The plane has to move first, since the landing point is worked out from it.
    CalculateNewDraggingPlane();
    const Vec3 opposite = DraggingPlane.ClosestPoint(GetTransform().Position());
    // From the nearest point on the plane, the landing shifts up to 2 either way: an x of 10 gives
    // 8 to 12. With the ground at 0 the jump ends at 1.5, and the body, no longer kinematic once
    // detached, drops from there.
    const Vec3 landing(opposite.x + Random::Range(-LandingSpread, LandingSpread), groundLevel + LandingHeight,
                       opposite.z);
    Detach();
    animator->SetIsSitting(false);
    const auto faceCamera = [this] {
        Tweens::LookAt(GetTransform(), Camera::Main()->GetTransform().Position(), TurnToCameraSeconds)
            .OnComplete({this, &Human::FinishJump});
    };
    Tweens::Jump(GetTransform(), landing, JumpPower, 1, JumpSeconds).OnComplete({this, faceCamera});
}

void Human::FinishJump() {
    touchInput->SetInteractive(true);
    TrySetState(std::make_shared<IdleState>());
}

// Seats and platforms.

void Human::AttachToPoint(Ref<AttachPoint> point) {
    // A null point or one that refuses the passenger is passed over silently, so a caller that
    // needs to know must check IsAttached afterwards.
    if (point && point->CanAttach(this)) point->Attach(this);
}

void Human::Detach() {
    // The field is not cleared here but in HandleDetachedFromPoint, together with the physics and
    // the sitting pose.
    if (attachPoint) attachPoint->Detach(this);
}

void Human::HandleAttachedToPoint(Ref<AttachPoint> point) {
    // Both fields are set, but only attachPoint is cleared on leaving, so the last seat can still
    // be asked for afterwards.
    attachPoint = lastAttachpoint = point;
    rigidbody->SetKinematic(true);
    ReturnDraggingPlane();
    // Listeners are told last, when the body is kinematic and the lent plane has gone back.
    OnAttached.Invoke(this, point);
}

void Human::HandleDetachedFromPoint(Ref<AttachPoint> point) {
    attachPoint = nullptr;
    rigidbody->SetKinematic(false);
    animator->SetIsIdle(true);
    animator->SetIsSitting(false);
    // By now IsAttached is false, so listeners get the point they need as an argument.
    OnDetached.Invoke(this, point);
}

void Human::SetHumanNearPlatformManager(Ref<PlatformDraggingPeopleManager> manager) {
    platformDraggingPeopleManager = manager;
}

bool Human::IsNearPlatform() const {
    return platformDraggingPeopleManager && platformDraggingPeopleManager->IsNearPlatform;
}

void Human::CalculateNewDraggingPlane() {
    // Either way the plane slides without tilting. Near a platform it goes through a plane lent by
    // the manager; otherwise it lies 3.5 units from the engine along Axis::Back. With neither a
    // platform nor a journey it stays where it was.
    if (IsNearPlatform()) {
        nearPlatformDraggingPlane = platformDraggingPeopleManager->GetAvailableDraggingPlane();
        DraggingPlane = Plane(DraggingPlane.normal, nearPlatformDraggingPlane->Position());
    } else if (journeyController) {
        const Vec3 train = journeyController->EngineObject()->GetTransform().Position();
        DraggingPlane = Plane(DraggingPlane.normal, train + Axis::Back * TracksideOffset);
    }
}

void Human::ReturnDraggingPlane() {
    // The field is emptied as it is read, so a second call finds nothing to return. That lets
    // every attachment call this, whether or not a plane was lent.
    const Ref<Transform> lent = std::exchange(nearPlatformDraggingPlane, nullptr);
    if (lent && platformDraggingPeopleManager) platformDraggingPeopleManager->ReturnDraggingPlane(lent);
}

// Props and clothes.

void Human::HandlePropHeld(Ref<IAttachable> prop, Ref<AttachPoint> point) {
    const HoldPosition position = PositionOf(point);
    // Listeners run before the holder is added, so during this event NumPropsHeld does not yet
    // include the new prop.
    OnPropHeld.Invoke(this, prop, point);
    touchInput->TriggerItemDraggedOn(static_cast<float>(position));
    // The holder must be in the collection before the next line addresses it by position.
    propHolders.Add(position, propHolderFactory.GetHolder(prop, this));
    propHolders.HandlePropHeld(position);
    Log::Info("HandlePropHeld called");
    humanAudioController->PlayHumanAudioInstant(Line::Interaction);
}

void Human::HandlePropReleased(Ref<IAttachable> prop, Ref<AttachPoint> point) {
    const HoldPosition position = PositionOf(point);
    OnPropReleased.Invoke(this, prop, point);
    touchInput->TriggerItemDraggedOff(static_cast<float>(position));
    // The reverse of taking hold: the holder hears of the release while it is still in the
    // collection, and is removed afterwards.
    propHolders.HandlePropReleased(position);
    propHolders.Remove(position);
    Log::Info("HandlePropReleased called");
    humanAudioController->PlayHumanAudioInstant(Line::Interaction);
}

void Human::HandlePropAttached(Ref<IAttachable> prop, Ref<AttachPoint> point) {
    Log::Info("HandlePropAttached called");
    OnPropAttached.Invoke(this, prop, point);
}

void Human::HandlePropDetached(Ref<IAttachable> prop, Ref<AttachPoint> point) {
    OnPropDetached.Invoke(this, prop, point);
}

std::vector<Ref<IAttachable>> Human::HeldProps() const {
    std::vector<Ref<IAttachable>> props;
    for (const Ref<PropHoldPoint>& hand : propHoldPoints) {
        if (hand->Attached()) props.push_back(hand->Attached());
    }
    return props;
}

Ref<PropHoldPoint> Human::GetHoldPointFor(Ref<BaseProp> prop, bool onlyIfAvailable) const {
    if (!prop) {
        Log::Warning("[Human::GetHoldPointFor] Attempting to get Hold Point for a NULL prop. Get right.");
        return nullptr;
    }
    // The filter works on a copy, so the passenger's own list of hands stays whole.
    std::vector<Ref<PropHoldPoint>> hands = propHoldPoints;
    // If the prop lists two hands and one is taken, onlyIfAvailable leaves one to choose; without
    // it, the pick is random between both.
    std::erase_if(hands, [&](auto hand) { return !prop->Contains(hand) || (onlyIfAvailable && !hand->IsAvailable()); });
    return IEnumerableExtensions::RandomElement(hands);
}

void Human::RespawnClothingItem(HumanClothing::ClothingType clothingType, int clothingId) {
    const auto respawner =
        std::ranges::find(clothingRespawners, clothingType, [](auto each) { return each->GetClothingType(); });
    // The first respawner of that type is used, and a type without one is ignored.
    if (respawner != clothingRespawners.end()) (*respawner)->RespawnNewItem(clothingType, clothingId);
}
