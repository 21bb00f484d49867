#pragma once

#include "input/interactions/InteractionBase.h"

class JourneyController;
class TrainCharacter;
class TrainMovementController;
namespace Cindergrove::Scripts::Interactions {
class PlayUtteranceInteraction;
}

/// A ball of dry weed that rolls after the engine while it moves, hops back to it when touched, and rolls away for
/// good once the engine has stood still for a while.
class Tumbleweed : public SceneComponent {
public:
    static void Describe(TypeBuilder<Tumbleweed>& type);

    /// Ties it to that engine. Until then it does not answer touches.
    void SetupTumbleweed(TrainCharacter& engine);
    void HandleOnTap();

    bool IsFollowing = false;

private:
    void OnStarted() override { initialPosition = GetTransform().Position(); }
    void OnFrame() override;
    void Follow(Vec3 engine);
    void KeepBesideTrack(Vec3 engine);
    void RollOffScreen(Vec3 engine);
    Vec3 PlaceBeside(Vec3 engine) const { return {engine.x, engine.y + HeightAboveEngine, engine.z - zOffset}; }

    static constexpr float HeightAboveEngine = 0.5f;

    Ref<TrainMovementController> trainMovementController;
    Ref<Cindergrove::Scripts::Interactions::PlayUtteranceInteraction> playUtteranceInteraction;
    Vec3 initialPosition;
    float speed = 5;    ///< How fast it catches up, and degrees it rolls each frame.
    float zOffset = 5;  ///< How far in front of the engine it rolls.
    float stopTime = 2;
    bool canTap = true;
    bool isTapping = false;
    bool isGone = false;
};

/// Sets a tumbleweed after the engine.
class TumbleweedInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<TumbleweedInteraction>& type);

    void Trigger() override;

private:
    Ref<Tumbleweed> tumbleweed;
    Ref<JourneyController> journeyController;
};
