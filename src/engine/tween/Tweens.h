#pragma once

#include <span>

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"

class Transform;

namespace Detail {

template <class T, class Getter, class Setter>
class ValueMotion final : public Motion {
public:
    ValueMotion(const Object& target, Getter get, Setter set, T to, float seconds)
        : Motion(target, seconds), to(to), set(std::move(set)), get(std::move(get)) {}

private:
    void Begin() override { from = get(); }

    void Show(float progress) override {
        if constexpr (std::same_as<T, Quat>) {
            set(progress == 1 ? to : SlerpUnclamped(from, to, progress));
        } else {
            set(progress == 1 ? to : LerpUnclamped(from, to, progress));
        }
    }

    T from{};
    T to;
    Setter set;
    Getter get;
};

}  // namespace Detail

/// A tween runs in scaled time from the next tween update, which is when it reads its starting value. It goes on
/// while its target is inactive and is killed when the target is destroyed. The ease is `Ease::OutQuad` unless noted.
///
///     Tweens::Jump(transform, seat, 1, 1, 0.5f).OnComplete({this, &Passenger::SitDown});
namespace Tweens {

/// Takes a float, vector, colour or rotation from `get()` to `to` through `set(value)`.
/// Neither is called once `target` is gone, so they may hold a plain pointer to it.
template <class T, std::invocable Getter, std::invocable<T> Setter>
Tween To(const Object& target, Getter get, Setter set, T to, float seconds) {
    static_assert(!std::integral<T>, "Whole numbers cannot be tweened");
    using Motion = Detail::ValueMotion<T, Getter, Setter>;
    return Tween(TweenPlayer::Get().Add(std::make_unique<Motion>(target, std::move(get), std::move(set), to, seconds)));
}

template <class T, std::invocable<T> Setter>
Tween Between(const Object& target, T from, T to, float seconds, Setter set) {
    return To(target, [from] { return from; }, std::move(set), to, seconds);
}

/// Linear.
inline TweenSequence Sequence(const Object& target) { return TweenSequence(target); }

Tween Move(Transform& transform, Vec3 to, float seconds);
Tween MoveLocal(Transform& transform, Vec3 to, float seconds);
Tween Scale(Transform& transform, Vec3 to, float seconds);

// Turns take the shortest way.
Tween Rotate(Transform& transform, Quat to, float seconds);
Tween RotateLocal(Transform& transform, Quat to, float seconds);
/// Ends upright, facing `point` as seen from where the turn began.
Tween LookAt(Transform& transform, Vec3 point, float seconds);

// Linear. Each of the hops rises `power` above the straight way.
Tween Jump(Transform& transform, Vec3 to, float power, int hops, float seconds);
Tween JumpLocal(Transform& transform, Vec3 to, float power, int hops, float seconds);

/// From where it is through the world `points`, along a Catmull-Rom curve. The ease applies to the distance covered.
Tween Path(Transform& transform, std::span<const Vec3> points, float seconds);

// Linear. A punch swings out by `amount` and dies down, at `vibrato` swings a second; `elasticity`, 0 to 1, is how
// far it swings past its rest. It adds to the local pose, so punches that overlap still end where they began.
Tween PunchPosition(Transform& transform, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

inline bool IsTweening(const Object& target) { return TweenPlayer::Get().HasAny(target.GetHandle()); }
inline void Kill(const Object& target) { TweenPlayer::Get().StopAll(target.GetHandle(), &Detail::Motion::Kill); }
inline void Complete(const Object& target) {
    TweenPlayer::Get().StopAll(target.GetHandle(), &Detail::Motion::Complete);
}

}  // namespace Tweens
