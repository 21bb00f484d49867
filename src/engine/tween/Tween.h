#pragma once

#include "engine/base/Ref.h"
#include "engine/tween/Motion.h"

/// A handle to a tween. It may be kept or dropped freely: once the tween has ended, every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Detail::Motion& motion) : motion(motion) {}

    Tween SetEase(Ease ease) const { return SetEase(Eases::Of(ease)); }
    Tween SetEase(EaseFunction ease) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as a loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Adds a callback for after each move.
    Tween OnUpdate(Action<> callback) const;
    /// Replaces the callback for reaching the end.
    Tween OnComplete(Action<> callback) const;
    /// Replaces the callback for ending in any way; it follows the one for reaching the end.
    Tween OnKill(Action<> callback) const;

    bool IsActive() const { return motion && motion->Target().IsAlive(); }
    /// With the delay and all loops; 0 once ended.
    float Duration() const { return motion ? float(motion->TotalDuration()) : 0; }

    /// Ends it where it is.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is killed instead.
    void Complete() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenSequence;

    Ref<Detail::Motion> motion;
};

/// A tween made of others. Build it, from tweens that are fully set up, in the frame in which it was made.
/// Its parts belong to it: only the sequence answers to `Tweens::Kill` and its kin, under its own target.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const Object& target);

    TweenSequence Append(Tween tween) const;
    /// Runs alongside whatever was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action<> callback) const;

private:
    std::unique_ptr<Detail::Motion> Adopt(Tween tween) const;
};
