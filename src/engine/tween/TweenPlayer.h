#pragma once

#include "engine/base/Global.h"
#include "engine/tween/Motion.h"

/// Owns the running tweens and moves them once a frame, oldest first. Game code uses `Tweens` instead.
class TweenPlayer : public Global<TweenPlayer> {
public:
    /// Tweens started from a callback wait for the next update.
    void Update(float deltaTime);
    /// Drops every tween without a word to its callbacks.
    void Clear() { std::exchange(motions, {}); }

    Detail::Motion& Add(std::unique_ptr<Detail::Motion> motion);
    /// Hands a motion over to a sequence. Null when it is not this player's.
    std::unique_ptr<Detail::Motion> Take(const Detail::Motion& motion);

    bool HasAny(Handle target) const;
    /// Calls `stop` on each tween that the target has now.
    void StopAll(Handle target, void (Detail::Motion::*stop)());

private:
    std::vector<std::unique_ptr<Detail::Motion>> motions;  ///< Ended ones and gaps stay until an update is over.
};
