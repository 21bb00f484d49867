/*
 * Holds the running motions, advances them and sweeps out the ended ones. Callbacks may add, take
 * or kill motions during a walk through the list, so Take leaves a null gap instead of erasing,
 * and the sweep waits until the loop is over.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/base/Guarded.h"

using Detail::Motion;

namespace {

bool HasEnded(const std::unique_ptr<Motion>& motion) { return !motion || !motion->IsAlive(); }

}  // namespace

void TweenPlayer::Update(float deltaTime) {
    // By index, because callbacks add to the list.
    for (std::size_t i = 0, count = motions.size(); i < count; ++i) {
        // Points at the motion itself, which stays put when a callback makes the vector grow and
        // its unique_ptrs move.
        Motion* motion = motions[i].get();
        if (motion && !Guarded(*motion, [&] { motion->Advance(deltaTime); })) motion->Kill();
    }
    std::erase_if(motions, HasEnded);
}

Motion& TweenPlayer::Add(std::unique_ptr<Motion> motion) { return *motions.emplace_back(std::move(motion)); }

std::unique_ptr<Motion> TweenPlayer::Take(const Motion& motion) {
    // Searches from the back, where a tween made just before it joins a sequence is found at once.
    const auto found = std::ranges::find(motions.rbegin(), motions.rend(), &motion, &std::unique_ptr<Motion>::get);
    return found == motions.rend() ? nullptr : std::move(*found);
}

bool TweenPlayer::HasAny(Handle target) const {
    return std::ranges::any_of(motions,
                               [&](const auto& motion) { return !HasEnded(motion) && motion->Target() == target; });
}

void TweenPlayer::StopAll(Handle target, void (Motion::*stop)()) {
    for (std::size_t i = 0, count = motions.size(); i < count; ++i) {
        if (!HasEnded(motions[i]) && motions[i]->Target() == target) (*motions[i].*stop)();
    }
}
