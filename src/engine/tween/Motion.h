#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/events/Delegate.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo };

namespace Detail {

/// A change to one target over time: what a `Tween` is a handle to. Handles read as inactive once it has ended.
class Motion : public Object {
public:
    struct Callbacks {
        std::vector<Action<>> onUpdate;
        Action<> onComplete;
        Action<> onKill;
    };

    Motion(const Object& target, float duration) : duration(duration > 0 ? duration : 0), target(target.GetHandle()) {}

    /// Moves on by `seconds`, and ends on reaching the end or losing the target.
    void Advance(float seconds);
    /// Shows the moment `time` seconds from the start, which may be earlier than the last one shown.
    /// True if that took it to its end.
    bool Seek(double time);
    /// Jumps to the end, unless there is none, and ends.
    void Complete();
    /// Ends where it is.
    void Kill();

    Handle Target() const { return target; }
    bool HasBegun() const { return hasBegun; }
    bool IsAtEnd() const { return isAtEnd; }
    /// With the delay and all loops; infinite for an endless one.
    double TotalDuration() const;

    Callbacks& GetCallbacks();
    void Notify(Action<> Callbacks::* callback);

    EaseFunction ease = Eases::Of(Ease::OutQuad);
    float delay = 0;
    int loops = 1;  ///< Negative for ever.
    LoopType loopType = LoopType::Restart;

protected:
    /// Called once, just before the first `Show`: the time to read the starting value.
    virtual void Begin() {}
    /// `progress` is eased, so it may overshoot 0..1.
    virtual void Show(float progress) = 0;
    /// Called between two loops that restart.
    virtual void Rewind() {}

    float duration;  ///< Of one loop.

private:
    void ShowLoop(int loop, float fraction);
    void NotifyUpdate();
    void Finish();

    int shownLoop = 0;
    bool hasBegun = false;
    bool isAtEnd = false;
    Handle target;
    double elapsed = 0;
    std::unique_ptr<Callbacks> callbacks;  ///< Kept apart, because a frame reads all the rest of every tween.
};

}  // namespace Detail
