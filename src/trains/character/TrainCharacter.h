#pragma once

#include "engine/assets/AssetLibrary.h"
#include "trains/character/FlyingSize.h"
#include "trains/character/FollowableRailcar.h"
#include "trains/movement/TrainMovementController.h"
#include "trains/voice/JourneyExpressionController.h"

class Animator;
class Cart;
class EyeBlinks;
class InputHandler;
class InteractableLandPoint;
class InteractionBase;
class LookingController;
class ProxyContainer;
class Texture;
class TrainCharacterInputController;
class TrainCharacterUtterancesController;
// clang-format off
namespace AISteeringSystem { class AgentObstacle; }
namespace Cindergrove::Characters { class ParticleEmotes; }
namespace Cindergrove::Scripts::Interactions { class ItemContainer; }
// clang-format on

/// An engine as a character. It gathers the engine's parts, and shows in its animator what the train is doing.
class TrainCharacter : public FollowableRailcar {
public:
    static void Describe(TypeBuilder<TrainCharacter>& type);

    /// 0, and not to be set, on an engine that cannot drive by itself.
    float CurrentSpeed() const { return trainMovementController ? trainMovementController->CurrentSpeed : 0; }
    void SetCurrentSpeed(float speed);
    Ref<TrainRails> CurrentRailSegment() const { return trainMovementController->CurrentRailSegment(); }
    float DistanceTraveled() const { return trainMovementController->DistanceTravelled(); }
    /// Whether it was reversing when it last moved.
    bool IsTravelingBackwards() const { return isTravelingBackwards; }

    /// Gives or takes the child's control. Without it the engine is frozen.
    void ToggleTrainInput(bool value);
    /// The same, but the engine rolls on.
    void ToggleTrainInputWithoutHold(bool value);

    // These only keep the list: coupling is the cart's business.
    void AttachCart(Ref<Cart> newCart);
    void DetachCart(Ref<Cart> toBeRemovedCart);
    /// Uncouples them where they stand.
    void DetachAllCarts();
    const std::vector<Ref<Cart>>& AttachedCarts() const { return attachedCarts; }

    /// A random one of that size, which is not offered again. Null when none is left.
    Ref<InteractableLandPoint> GetInteractableLandingPoint(FlyingSize size);

    void BreakAnimation() const;
    void SkyFiveAppear(bool value);
    void Whistle() const;
    /// Called by the whistle's clip.
    void WhistleSFX() const;
    void SetShouldEmmitSmokeEmote(bool shouldEmit);
    void ChangeExpression(ExpressionRequest requestedExpression);
    void SubscribeToExpressionChanges();
    void UnsubscribeToExpressionChanges() { expressionChangeSubscription.Dispose(); }

    Ref<TrainMovementController> GetTrainMovementController() const { return trainMovementController; }
    Ref<LookingController> GetLookingController() const { return lookingController; }
    Ref<Animator> GetAnimator() const { return animator; }
    Ref<EyeBlinks> GetEyeBlinks() const { return eyeBlinks; }
    Ref<InputHandler> GetInputHandler() const { return inputHandler; }
    Ref<AISteeringSystem::AgentObstacle> GetAgentObstacle() const { return agentObstacle; }
    Ref<TrainCharacterUtterancesController> UtterancesController() const { return utterancesController; }
    Ref<Collider> InputAreaCollider() const { return inputAreaCollider; }
    Ref<Transform> CenterTransformRef() const { return centerTransformRef; }
    Ref<SceneObject> SkyFiveHand() const { return skyFiveHand; }
    const AssetRef<Texture>& WheelTexture() const { return wheelTexture; }

    bool IsComingFromAnotherCrossroad = false;
    Ref<TrainCharacterInputController> trainCharacterInputController;  ///< Only on a journey's own engine.
    Ref<ProxyContainer> proxyContainer;                                ///< Once a cart with a container is set up.

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void HandleTap();
    void HandleStartedMoving();
    TimedRoutine ShowStartOfMotion();
    void EnableInput(bool isEnabled);
    void Trigger(const char* name) const;
    void SetFlag(const char* name, bool value) const;

    std::string whistleSoundSFX;
    Ref<Collider> inputAreaCollider;
    Ref<Transform> centerTransformRef;
    AssetRef<Texture> wheelTexture;  ///< For its carts.
    std::vector<Ref<InteractableLandPoint>> interactableLandPoints;
    Ref<Cindergrove::Characters::ParticleEmotes> particleEmotes;
    Ref<SceneObject> skyFiveHand;
    Ref<AISteeringSystem::AgentObstacle> agentObstacle;

    // Templates may set these, but nothing reads them.
    float maxSpeed = 5;
    float breakingForce = 5;
    Ref<InteractionBase> playUtteranceFromGroupInteraction;
    Ref<Cindergrove::Scripts::Interactions::ItemContainer> cartItemContainer;

    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<LookingController> lookingController;
    Ref<Animator> animator;
    Ref<EyeBlinks> eyeBlinks;
    Ref<InputHandler> inputHandler;
    Ref<TrainCharacterUtterancesController> utterancesController;
    Ref<TrainMovementController> trainMovementController;

    std::vector<Ref<Cart>> attachedCarts;
    bool isTravelingBackwards = false;
    RoutineHandle startedMovingRoutine;
    Subscription expressionChangeSubscription;
};
