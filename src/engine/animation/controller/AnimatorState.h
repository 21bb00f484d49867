#pragma once

#include "engine/animation/controller/AnimationTrack.h"
#include "engine/animation/controller/AnimatorCondition.h"

/// A call made when a clip passes a certain time.
struct AnimationEvent {
    float time = 0;
    std::string parts;
    Value call;  ///< As `WiredCall` reads it, for each of the parts.
};

/// A clip, and the ways into and out of it. States are known by their index in their layer.
struct AnimatorState {
    struct Exit {
        std::size_t state;
        AnimatorCondition condition;
    };

    /// `layer` is the map of states that this one is written in. Throws `DataError`.
    AnimatorState(const std::string& name, const Value& written, const Value::Map& layer);

    bool PlaysOnce() const { return !loops && length > 0; }
    bool CanBeEnteredFrom(std::size_t state) const { return sources.empty() || std::ranges::count(sources, state) > 0; }

    std::string name;
    AnimatorId id;

    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    float length = 0;  ///< Seconds; 0 for a pose.
    bool loops = false;
    AnimatorNumber speed;
    AnimatorNumber weight;
    float fade = 0.15f;  ///< Seconds.

    AnimatorCondition restsWhile;
    AnimatorCondition entersWhen;
    std::vector<std::size_t> sources;  ///< Empty for any.
    bool restarts = true;
    std::vector<Exit> exits;
    std::optional<std::size_t> next;
    bool holdsAtEnd = false;

private:
    bool ReadClipSetting(std::string_view key, const Value& value);
    bool ReadTransitionSetting(std::string_view key, const Value& value, const Value::Map& layer);
    void ReadEvents(const Value& written);
    void SettleLength();
};
