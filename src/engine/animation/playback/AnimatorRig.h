#pragma once

#include <map>
#include <unordered_map>

#include "engine/animation/controller/AnimatorController.h"
#include "engine/animation/playback/AnimatedProperty.h"
#include "engine/animation/playback/LayerPlayer.h"
#include "engine/events/WiredCall.h"

/// A controller tied to the parts of one object, and how far each of its layers has got.
class AnimatorRig {
public:
    /// Throws `DataError` for a part, field or operation that `root` lacks.
    AnimatorRig(AssetRef<AnimatorController> controller, SceneObject& root, AnimatorParameters& parameters);

    /// Answers triggers, moves time on, writes the pose, and last calls the events passed.
    void Update(float deltaTime);
    void ReturnToRest();

    std::span<LayerPlayer> Layers() { return layers; }

private:
    struct BoundTrack {
        const AnimationTrack* track;
        AnimatedProperty* property;
    };

    struct BoundEvent {
        float time;
        WiredCall call;
    };

    struct BoundState {
        std::vector<BoundTrack> tracks;
        std::vector<BoundEvent> events;
    };

    using PropertyKey = std::tuple<Handle, AnimationTrack::Property, std::string, std::string>;
    using PropertyIndex = std::map<PropertyKey, AnimatedProperty*>;

    void Bind(const AnimatorState& state, SceneObject& root, PropertyIndex& index);
    AnimatedProperty& PropertyFor(const AnimationTrack& track, SceneObject& part, PropertyIndex& index);
    bool Answer(AnimatorId trigger);
    void Mix(const LayerPlayer& layer);
    void CollectEvents(const PlayingState& run);

    AssetRef<AnimatorController> controller;
    AnimatorParameters& parameters;
    std::vector<LayerPlayer> layers;
    std::vector<std::unique_ptr<AnimatedProperty>> properties;
    std::unordered_map<const AnimatorState*, BoundState> states;
    std::vector<const WiredCall*> dueCalls;
};
