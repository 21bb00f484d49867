#pragma once

#include <span>

#include "engine/animation/controller/AnimatorState.h"

/// One run through a state's clip.
struct PlayingState {
    ClipMoment Moment(const AnimatorParameters& parameters) const;
    bool IsDone() const { return std::abs(played) >= state->length; }
    /// Whether the last advance took the clip past `time`.
    bool HasJustPassed(float time) const;
    void Advance(float seconds);

    const AnimatorState* state = nullptr;
    float share = 0;    ///< Of the layer's pose. The shares of a layer add up to 1.
    double played = 0;  ///< Seconds, at the state's speed.
    double playedBefore = 0;
};

/// Runs the state machine of one layer: which states play, how far along, and how strongly.
class LayerPlayer {
public:
    LayerPlayer(std::span<const AnimatorState> states, const AnimatorParameters& parameters);

    /// Takes the way that `trigger` opens, if there is one, and says whether there was.
    bool Answer(AnimatorId trigger);
    /// Takes at most one way that needs no trigger, then moves time on.
    void Advance(float deltaTime);
    /// False when the layer has no such state.
    bool Play(AnimatorId state);
    void Restart() { playing.clear(); }

    const AnimatorState& Current() const { return states[CurrentIndex()]; }
    /// Those fading out, and last the current one. Empty until the first advance.
    std::span<const PlayingState> Playing() const { return playing; }

private:
    static constexpr std::size_t MostPlaying = 4;

    std::size_t CurrentIndex() const;
    AnimatorSituation Situation() const;
    std::size_t RestingState() const;
    std::optional<std::size_t> FindWay(AnimatorId trigger) const;
    std::optional<std::size_t> FindSuccessor() const;
    void StartIfNeeded();
    void Enter(std::size_t state);
    void Fade(float deltaTime);

    std::span<const AnimatorState> states;
    const AnimatorParameters& parameters;
    std::vector<PlayingState> playing;
};
