/*
 * Ties each state of a controller to the properties and calls it drives on one object, then plays
 * the layers over them. Binding happens once, in the constructor, and tracks with the same target
 * share one property. Each update lets the layers move on in order, mixes their states into the
 * shared properties, writes these and only then runs the calls that fell due.
 */
#include "engine/animation/playback/AnimatorRig.h"

#include "engine/animation/controller/Parsing.h"
#include "engine/animation/playback/FindParts.h"
#include "engine/scene/ObjectPath.h"

using Detail::Within;

AnimatorRig::AnimatorRig(AssetRef<AnimatorController> played, SceneObject& root, AnimatorParameters& parameters)
    : controller(std::move(played)), parameters(parameters) {
    controller->FillDefaults(parameters);
    // Needed only while binding; afterwards the bound tracks point straight at their properties.
    PropertyIndex index;
    for (const AnimatorController::Layer& layer : controller->Layers()) {
        layers.emplace_back(layer, parameters);
        for (const AnimatorState& state : layer) Within(controller->DebugName(), [&] { Bind(state, root, index); });
    }
}

void AnimatorRig::Update(float deltaTime) {
    parameters.OfferTriggers([this](AnimatorId trigger) { return Answer(trigger); });
    dueCalls.clear();
    for (LayerPlayer& layer : layers) {
        layer.Advance(deltaTime);
        Mix(layer);
        // Only the current state raises events; those fading out stay silent. `Advance` has made
        // sure that there is one.
        CollectEvents(layer.Playing().back());
    }
    for (const auto& property : properties) property->Write();
    // Calls wait until the pose is written and the layers are no longer being walked, so a call
    // may start another state.
    for (const WiredCall* call : dueCalls) call->Run();
}

void AnimatorRig::ReturnToRest() {
    // Each `Update` ends by writing, so nothing is mixed in now and the targets go back to rest.
    // The layers keep their progress.
    for (const auto& property : properties) property->Write();
}

void AnimatorRig::Bind(const AnimatorState& state, SceneObject& root, PropertyIndex& index) {
    // Made even for a state without tracks or events, because `Mix` and `CollectEvents` expect an
    // entry for every state.
    BoundState& bound = states[&state];
    for (const AnimationTrack& track : state.tracks) {
        Within(track.address, [&] {
            for (SceneObject* part : FindParts(root, track.parts)) {
                bound.tracks.push_back({&track, &PropertyFor(track, *part, index)});
            }
        });
    }
    for (const AnimationEvent& event : state.events) {
        for (SceneObject* part : FindParts(root, event.parts)) {
            bound.events.push_back({event.time, WiredCall(event.call, ObjectPath(*part))});
        }
    }
}

AnimatedProperty& AnimatorRig::PropertyFor(const AnimationTrack& track, SceneObject& part, PropertyIndex& index) {
    // The axis is not part of the key, so tracks for x and y of one position meet in the same
    // property.
    AnimatedProperty*& property = index[{part.GetHandle(), track.property, track.component, track.field}];
    if (!property) property = properties.emplace_back(AnimatedProperty::Make(track, part)).get();
    // Runs for a shared property too, since every track brings values of its own.
    property->Check(track);
    return *property;
}

bool AnimatorRig::Answer(AnimatorId trigger) {
    bool isUsed = false;
    // Without short-circuiting, so that each layer gets to answer the trigger even after another
    // has used it.
    for (LayerPlayer& layer : layers) isUsed |= layer.Answer(trigger);
    return isUsed;
}

void AnimatorRig::Mix(const LayerPlayer& layer) {
    for (const PlayingState& run : layer.Playing()) {
        const ClipMoment moment = run.Moment(parameters);
        const float weight = run.share * Clamp01(run.state->weight.Get(parameters));
        // A current state whose weight is 0 must not switch stepped fields, which ignore the
        // weight itself.
        const bool isCurrent = &run == &layer.Playing().back() && run.state->weight.Get(parameters) > 0;
        for (const auto& [track, property] : states.at(run.state).tracks)
            property->Mix(*track, moment, weight, isCurrent);
    }
    // Goes to all properties, as each layer must be closed before the next one is mixed.
    for (const auto& property : properties) property->EndLayer();
}

void AnimatorRig::CollectEvents(const PlayingState& run) {
    for (const BoundEvent& event : states.at(run.state).events) {
        if (run.HasJustPassed(event.time)) dueCalls.push_back(&event.call);
    }
}
