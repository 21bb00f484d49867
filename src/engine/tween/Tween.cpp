/*
 * Passes calls on a tween handle to the motion behind it, and builds sequences out of motions. A
 * new motion goes to the TweenPlayer first; Append and Join have Adopt take it out again, and from
 * then on the sequence owns and plays it. The setters check the handle first, so on an empty one
 * they do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceMotion.h"
#include "engine/tween/TweenPlayer.h"

using Detail::Motion;
using Detail::SequenceMotion;

namespace {

// Changes nothing and only takes up time: a gap in a sequence or, at zero length, a carrier for a
// callback.
class Interval : public Motion {
public:
    using Motion::Motion;

private:
    void Show(float) override {}
};

SequenceMotion& AsSequence(Motion& motion) { return static_cast<SequenceMotion&>(motion); }

}  // namespace

Tween Tween::SetEase(EaseFunction ease) const {
    if (motion && ease) motion->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (motion) motion->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (motion) std::tie(motion->loops, motion->loopType) = std::pair(count, type);
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (motion) motion->GetCallbacks().onUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (motion) motion->GetCallbacks().onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action<> callback) const {
    if (motion) motion->GetCallbacks().onKill = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (motion) motion->Kill();
}

void Tween::Complete() const {
    if (motion) motion->Complete();
}

TweenSequence::TweenSequence(const Object& target)
    : Tween(TweenPlayer::Get().Add(std::make_unique<SequenceMotion>(target))) {}

TweenSequence TweenSequence::Append(Tween tween) const {
    // Adopt returns null if either handle is empty, so motion is dereferenced only when there is
    // one.
    if (auto part = Adopt(tween)) AsSequence(*motion).Append(std::move(part));
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
    if (auto part = Adopt(tween)) AsSequence(*motion).Join(std::move(part));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The interval's target is the sequence's own motion, so it cannot lose its target while the
    // sequence lives.
    return motion ? Append(Tween(TweenPlayer::Get().Add(std::make_unique<Interval>(*motion, seconds)))) : *this;
}

TweenSequence TweenSequence::AppendCallback(Action<> callback) const {
    if (!motion) return *this;
    return Append(
        Tween(TweenPlayer::Get().Add(std::make_unique<Interval>(*motion, 0))).OnComplete(std::move(callback)));
}

std::unique_ptr<Motion> TweenSequence::Adopt(Tween tween) const {
    if (!motion || !tween.motion) return nullptr;
    // A part that has begun has already read its starting value, an endless one would leave no end
    // to append after, and a sequence cannot own itself.
    if (motion->HasBegun() || tween.motion->HasBegun() || tween.motion->loops < 0 || tween.motion == motion) {
        throw std::logic_error("A sequence that has not begun can take other tweens that have not begun and will end");
    }
    // Null if the tween already belongs to another sequence, and then nothing is added.
    return TweenPlayer::Get().Take(*tween.motion);
}
