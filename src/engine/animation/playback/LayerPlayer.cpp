/*
 * Moves one layer through its states and shares the pose out among the current state and those
 * fading out. A way is looked for first, among the exits and entry conditions, then the clip's end
 * or a change of resting state may choose a successor. Entering a state only appends a run; `Fade`
 * then shifts the shares towards it.
 */
#include "engine/animation/playback/LayerPlayer.h"

ClipMoment PlayingState::Moment(const AnimatorParameters& parameters) const {
    const double length = state->length;
    // Flooring also handles backward play: -0.25 s in a loop of 1 s becomes 0.75. A loop needs a
    // length above 0.
    const double time = state->loops ? played - std::floor(played / length) * length : played;
    return {parameters, played, std::max(float(time), 0.0f), state->length, state->loops};
}

bool PlayingState::HasJustPassed(float time) const {
    if (state->loops) {
        // The rounded count changes when `time` is crossed in either direction. For 0.5 in a loop
        // of 1 s, going from 0.4 to 0.6 takes it from 0 to 1.
        const auto passes = [&](double seconds) { return std::ceil((seconds - time) / state->length); };
        return passes(played) != passes(playedBefore);
    }
    // The start of the step counts and its end does not, so an event falls into just one of two
    // adjoining steps. An event at the very end of a clip is let in by `IsDone`, as time never
    // gets beyond it; once time stands still nothing fires again.
    return playedBefore < played && playedBefore <= time && (time < played || (state->PlaysOnce() && IsDone()));
}

void PlayingState::Advance(float seconds) {
    playedBefore = played;
    played += seconds;
    if (state->PlaysOnce()) played = Clamp(played, 0, state->length);
}

LayerPlayer::LayerPlayer(std::span<const AnimatorState> states, const AnimatorParameters& parameters)
    : states(states), parameters(parameters) {
    playing.reserve(MostPlaying);
}

bool LayerPlayer::Answer(AnimatorId trigger) {
    StartIfNeeded();
    const std::optional<std::size_t> way = FindWay(trigger);
    // A trigger that leads to the state already playing counts as used, even if that state does
    // not restart.
    if (way && (way != CurrentIndex() || Current().restarts)) Enter(*way);
    return way.has_value();
}

void LayerPlayer::Advance(float deltaTime) {
    StartIfNeeded();
    std::optional<std::size_t> way = FindWay({});
    if (!way) way = FindSuccessor();
    if (way) Enter(*way);

    // Fading comes after entering, so a new state gains its first share in the same frame. States
    // on their way out keep moving as well.
    Fade(deltaTime);
    for (PlayingState& run : playing) run.Advance(deltaTime * run.state->speed.Get(parameters));
}

bool LayerPlayer::Play(AnimatorId state) {
    const auto found = std::ranges::find(states, state, &AnimatorState::id);
    // Ignores all conditions, and starts a fresh run even if the state is already current.
    if (found != states.end()) Enter(found - states.begin());
    return found != states.end();
}

std::size_t LayerPlayer::CurrentIndex() const {
    return playing.empty() ? RestingState() : playing.back().state - states.data();
}

AnimatorSituation LayerPlayer::Situation() const {
    if (playing.empty()) return {parameters};
    // Time is given without its sign, so that conditions work alike for a state played backwards.
    return {parameters, float(std::abs(playing.back().played)), playing.back().IsDone()};
}

std::size_t LayerPlayer::RestingState() const {
    const auto holds = [situation = Situation()](const AnimatorState& state) {
        return state.restsWhile.Holds(situation);
    };
    const auto found = std::ranges::find_if(states, holds);
    // The order of the states decides between several that hold, and the first state is the
    // fallback.
    return found == states.end() ? 0 : found - states.begin();
}

std::optional<std::size_t> LayerPlayer::FindWay(AnimatorId trigger) const {
    const AnimatorSituation situation = Situation();
    const std::size_t current = CurrentIndex();
    // The current state's own exits come before the entry conditions of the layer.
    for (const AnimatorState::Exit& exit : Current().exits) {
        if (exit.condition.Holds(situation, trigger)) return exit.state;
    }
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (!states[index].CanBeEnteredFrom(current) || !states[index].entersWhen.Holds(situation, trigger)) continue;
        // A lasting condition keeps its state from restarting, and from being taken over by a later one.
        return index == current && trigger == AnimatorId() ? std::nullopt : std::optional(index);
    }
    return std::nullopt;
}

std::optional<std::size_t> LayerPlayer::FindSuccessor() const {
    const AnimatorState& current = Current();
    // Needs a playing state, which `StartIfNeeded` provides before this is reached.
    const bool hasEnded = current.PlaysOnce() && playing.back().IsDone() && !current.holdsAtEnd;
    if (hasEnded && current.next) return current.next;

    // The first state, and any that has a resting condition, yields as soon as another resting
    // state is due; others play on until they end.
    const bool isResting = CurrentIndex() == 0 || !current.restsWhile.IsEmpty();
    if (!hasEnded && !isResting) return std::nullopt;
    const std::size_t resting = RestingState();
    return resting == CurrentIndex() ? std::nullopt : std::optional(resting);
}

void LayerPlayer::StartIfNeeded() {
    if (playing.empty()) Enter(RestingState());
}

void LayerPlayer::Enter(std::size_t state) {
    // Makes room by dropping the least visible run; the next fade spreads its share over the
    // others.
    if (playing.size() == MostPlaying) playing.erase(std::ranges::min_element(playing, {}, &PlayingState::share));
    playing.push_back({.state = &states[state], .share = playing.empty() ? 1.0f : 0.0f});
}

// The others give way in proportion, so a fade that interrupts another begins from the pose on screen.
void LayerPlayer::Fade(float deltaTime) {
    PlayingState& current = playing.back();
    // With a fade of 0.5 s, a frame of 0.1 s adds 0.2. No fade means full share at once.
    current.share = current.state->fade > 0 ? current.share + deltaTime / current.state->fade : 1;

    const auto others = std::span(playing).first(playing.size() - 1);
    float total = 0;
    for (const PlayingState& run : others) total += run.share;
    if (current.share < 1 && total > 0) {
        // At a current share of 0.2, others of 0.75 and 0.25 shrink to 0.6 and 0.2, so the sum
        // stays 1.
        for (PlayingState& run : others) run.share *= (1 - current.share) / total;
    } else {
        // Set before erasing, because that shifts the last run to the front and `current` would no
        // longer refer to it.
        current.share = 1;
        playing.erase(playing.begin(), playing.end() - 1);
    }
}
