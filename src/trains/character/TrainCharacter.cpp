/*
 * Joins an engine's parts into one character: movement state and expression requests go out to the
 * animator, taps come in from the input handler, and carts are listed here and passed on to the
 * movement controller. OnCreated looks up the sibling components, OnStarted wires the listeners,
 * and OnFrame mirrors speed, effort and braking into animator parameters. Several of these parts
 * are optional and checked before use, so an engine that lacks one skips that behaviour.
 */
#include "trains/character/TrainCharacter.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/resources/Texture.h"
#include "input/dragging/ItemContainer.h"
#include "input/interactions/InteractionBase.h"
#include "input/pointer/InputHandler.h"
#include "trains/carts/Cart.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/LookingController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"
#include "world/steering/AgentObstacle.h"
#include "world/trackside/ItemSpawnerController.h"
#include "world/voices/ParticleEmotes.h"
#include "world/wildlife/InteractableLandPoint.h"

void TrainCharacter::Describe(TypeBuilder<TrainCharacter>& type) {
    using Self = TrainCharacter;
    type.Base<FollowableRailcar>();
    type.InjectOptional(&Self::journeyExpressionController);
    type.Field("IsComingFromAnotherCrossroad", &Self::IsComingFromAnotherCrossroad);
    type.Field("whistleSoundSFX", &Self::whistleSoundSFX);
    type.Field("maxSpeed", &Self::maxSpeed);
    type.Field("breakingForce", &Self::breakingForce);
    type.Field("inputAreaCollider", &Self::inputAreaCollider);
    type.Field("centerTransformRef", &Self::centerTransformRef);
    type.Field("wheelTexture", &Self::wheelTexture);
    type.Field("interactableLandPoints", &Self::interactableLandPoints);
    type.Field("particleEmotes", &Self::particleEmotes);
    type.Field("skyFiveHand", &Self::skyFiveHand);
    type.Field("playUtteranceFromGroupInteraction", &Self::playUtteranceFromGroupInteraction);
    type.Field("agentObstacle", &Self::agentObstacle);
    type.Field("cartItemContainer", &Self::cartItemContainer);
    type.Property("CurrentSpeed", &Self::CurrentSpeed, &Self::SetCurrentSpeed);
    type.Property("IsTravelingBackwards", &Self::IsTravelingBackwards);
    type.Property("attachedCarts", &Self::attachedCarts);
    type.Operation("ToggleTrainInput", &Self::ToggleTrainInput);
    type.Operation("Whistle", &Self::Whistle);
    type.Operation("WhistleSFX", &Self::WhistleSFX);
}

void TrainCharacter::OnCreated() {
    lookingController = GetComponent<LookingController>();
    animator = GetComponent<Animator>();
    eyeBlinks = GetComponent<EyeBlinks>();
    inputHandler = GetComponent<InputHandler>();
    trainMovementController = GetComponent<TrainMovementController>();
    utterancesController = GetComponent<TrainCharacterUtterancesController>();
}

void TrainCharacter::OnStarted() {
    if (inputHandler) inputHandler->OnPointerClickEvent().AddListener({this, [this](PointerEvent&) { HandleTap(); }});
    if (trainMovementController)
        trainMovementController->StartedMoving.AddListener({this, &TrainCharacter::HandleStartedMoving});
}

void TrainCharacter::OnFrame() {
    constexpr AnimatorId travelSpeedHash = "travelSpeed", effortHash = "effortForce", isBreakingHash = "isBreaking";
    // Without a movement controller, travelSpeed is left alone, so another script such as Demo can
    // drive it.
    if (!trainMovementController) return;
    const float speed = CurrentSpeed();
    if (animator) {
        animator->SetFloat(travelSpeedHash, speed);
        animator->SetFloat(effortHash, trainMovementController->CurrentEffort());
        animator->SetBool(isBreakingHash, trainMovementController->IsBreaking());
    }
    // A standstill keeps the last direction: after -2 and then 0, the engine still counts as
    // travelling backwards.
    if (speed != 0) isTravelingBackwards = speed < 0;
}

void TrainCharacter::SetCurrentSpeed(float speed) {
    if (trainMovementController) trainMovementController->CurrentSpeed = speed;
}

void TrainCharacter::ToggleTrainInput(bool value) {
    // A drag left running would keep the camera from following.
    if (!value && trainCharacterInputController) trainCharacterInputController->ClearTrainDrag();
    EnableInput(value);
    if (!trainMovementController) return;
    value ? trainMovementController->Continue() : trainMovementController->Hold();
}

// Unlike in ToggleTrainInput, false does not hold the engine here: the go button is released and
// the rest is left to the movement controller. The drag is cleared for both values.
void TrainCharacter::ToggleTrainInputWithoutHold(bool value) {
    if (trainCharacterInputController) trainCharacterInputController->ClearTrainDrag();
    EnableInput(value);
    if (!trainMovementController) return;
    trainMovementController->HandleGoButtonReleased();
    if (value) trainMovementController->Continue();
}

void TrainCharacter::EnableInput(bool isEnabled) {
    if (inputHandler) inputHandler->SetEnabled(isEnabled);
    if (trainCharacterInputController) trainCharacterInputController->SetEnabled(isEnabled);
}

// The list and the movement controller's attachments must stay in step, so both change together
// here and in DetachCart. Both methods need a movement controller and a cart that is not null.
void TrainCharacter::AttachCart(Ref<Cart> newCart) {
    attachedCarts.push_back(newCart);
    trainMovementController->AddAttachment(newCart->GetObject());
}

void TrainCharacter::DetachCart(Ref<Cart> toBeRemovedCart) {
    std::erase(attachedCarts, toBeRemovedCart);
    trainMovementController->RemoveAttachment(toBeRemovedCart->GetObject());
}

void TrainCharacter::DetachAllCarts() {
    // Loops over a copy, since this class's DetachCart erases from attachedCarts, which would
    // invalidate the iterators if a cart calls back into it.
    for (const Ref<Cart>& cart : std::vector(attachedCarts)) {
        if (cart) cart->DetachCart();
    }
}

// Picks at random by shuffling, then taking the first point of the right size. The point leaves
// the list, so that two creatures do not share it; null means that none of that size is left.
Ref<InteractableLandPoint> TrainCharacter::GetInteractableLandingPoint(FlyingSize size) {
    CoreExtensions::Shuffle(interactableLandPoints);
    const auto found = std::ranges::find_if(
        interactableLandPoints, [size](const auto& point) { return point && point->SizeAllowed() == size; });
    if (found == interactableLandPoints.end()) return nullptr;
    // Copied out first, because erasing invalidates the iterator.
    const Ref<InteractableLandPoint> point = *found;
    interactableLandPoints.erase(found);
    return point;
}

void TrainCharacter::HandleTap() {
    Whistle();
    if (const auto spawner = GetComponentInChildren<ItemSpawnerController>()) spawner->CleanPreviousItems();
}

// The routine doubles as a cooldown of 5.25 seconds: a start at 0 s is shown, another at 3 s is
// ignored, and one at 6 s is shown again.
void TrainCharacter::HandleStartedMoving() {
    if (!startedMovingRoutine.IsRunning()) startedMovingRoutine = StartRoutine(ShowStartOfMotion());
}

TimedRoutine TrainCharacter::ShowStartOfMotion() {
    constexpr float ShownSeconds = 0.25f, RestSeconds = 5;
    // A start in reverse shows nothing but still uses up the cooldown.
    if (CurrentSpeed() > 0) SetFlag("StartedMoving", true);
    co_await Seconds(ShownSeconds);
    SetFlag("StartedMoving", false);
    co_await Seconds(RestSeconds);
}

void TrainCharacter::BreakAnimation() const { Trigger("Braking"); }

void TrainCharacter::SkyFiveAppear(bool value) {
    constexpr float VanishSeconds = 0.3f;
    // The hand is made active before its appearance is triggered, and on the way out it stays
    // active for 0.3 s so that the vanishing can be seen.
    if (value) skyFiveHand->SetActive(true);
    Trigger(value ? "HandAppear" : "HandDisappear");
    if (!value) StartRoutine(Utils::DoAfter(VanishSeconds, [this] { skyFiveHand->SetActive(false); }));
}

// Sets off the animation alone; WhistleSFX plays the sound. Both are exposed as operations, so
// they can be called separately.
void TrainCharacter::Whistle() const { Trigger("Whistle"); }

void TrainCharacter::WhistleSFX() const { Audio::Get().PlayAt(whistleSoundSFX, GetTransform()); }

void TrainCharacter::SetShouldEmmitSmokeEmote(bool shouldEmit) {
    if (particleEmotes) particleEmotes->ShouldEmmit = shouldEmit;
}

// Dancing and ExcitedLoop are flags that last until Default clears them, while the others are
// one-off triggers. Asking for one loop does not end the other.
void TrainCharacter::ChangeExpression(ExpressionRequest requestedExpression) {
    switch (requestedExpression) {
        case ExpressionRequest::Default:
            SetFlag("Dancing", false);
            SetFlag("ExcitedLoop", false);
            return Trigger("Default");
        case ExpressionRequest::Excited: return Trigger("Excited");
        case ExpressionRequest::Dancing: return SetFlag("Dancing", true);
        case ExpressionRequest::Surprised: return Trigger("Surprised");
        case ExpressionRequest::ExcitedLoop: return SetFlag("ExcitedLoop", true);
    }
}

void TrainCharacter::SubscribeToExpressionChanges() {
    // Repeated calls add nothing, as a second subscription would run ChangeExpression twice for
    // one request. If no controller has been injected, a later call can still subscribe.
    if (expressionChangeSubscription.IsActive() || !journeyExpressionController) return;
    expressionChangeSubscription =
        journeyExpressionController->expressionChangeRequest.Subscribe({this, &TrainCharacter::ChangeExpression});
}

// Does nothing without an animator, as does SetFlag, so callers need no check of their own.
void TrainCharacter::Trigger(const char* name) const {
    if (animator) animator->SetTrigger(name);
}

void TrainCharacter::SetFlag(const char* name, bool value) const {
    if (animator) animator->SetBool(name, value);
}
