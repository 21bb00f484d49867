/*
 * Makes tweens that move, turn and scale transforms. Plain changes give Tweens::To a getter and a
 * setter; the others give Tweens::Between a function of progress. Planned puts off reading the
 * transform until the tween begins, which matters in a sequence, where earlier parts may move it
 * first. Punches store no starting value, only the offset they applied last, so they can run on
 * top of other changes.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"

namespace {

/// Tweens the member of a transform that `Get` and `Set` give access to.
template <auto Get, auto Set, class T>
Tween ToValue(Transform& transform, T to, float seconds) {
    const auto get = [&transform] { return (transform.*Get)(); };
    const auto set = [&transform](T value) { (transform.*Set)(value); };
    return Tweens::To(transform, get, set, to, seconds);
}

/// Calls `plan()` when the tween begins, and from then on calls what that returned with the progress.
template <class Plan>
Tween Planned(Transform& transform, float seconds, Plan plan) {
    // planned lives in the closure and is empty until the first call. It is filled with emplace
    // because a lambda with captures cannot be assigned.
    auto show = [plan, planned = std::optional<decltype(plan())>()](float progress) mutable {
        if (!planned) planned.emplace(plan());
        (*planned)(progress);
    };
    return Tweens::Between(transform, 0.0f, 1.0f, seconds, std::move(show));
}

template <auto Get, auto Set>
Tween Hop(Transform& transform, Vec3 to, float power, int hops, float seconds) {
    const auto plan = [=, &transform] {
        return [=, &transform, from = (transform.*Get)()](float progress) {
            // With 3 hops, progress 0.5 gives 1.5, which wraps to 0.5: the top of the second hop.
            const float hop = Repeat(progress * float(std::max(hops, 1)), 1);
            // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle, so power is the
            // height. At progress 1 the transform is set to the target itself, free of rounding.
            const Vec3 lift = Axis::Up * (power * 4 * hop * (1 - hop));
            (transform.*Set)(progress == 1 ? to : LerpUnclamped(from, to, progress) + lift);
        };
    };
    // The default OutQuad would draw out the last hops; a linear ease gives each the same time.
    return Planned(transform, seconds, plan).SetEase(Ease::Linear);
}

/// How far out a punch is, as a fraction of its amount: 0 at both ends, and 1 after the first swing.
struct PunchShape {
    // At least two swings, one out and one back. Half a second with a vibrato of 10 gives 5.
    PunchShape(float seconds, int vibrato, float elasticity)
        : swings(std::max(2, TruncateToInt(seconds * float(vibrato)))), elasticity(Clamp01(elasticity)) {}

    float At(float progress) const {
        if (progress <= 0 || progress >= 1) return 0;
        // The first swing is the quickest, and each takes longer than the last.
        const float swing = float(swings) * std::pow(progress, 2.0f / 3);
        // With 8 swings, progress 0.125 gives 8 * 0.25 = 2, so the first two swings take an eighth
        // of the time.
        const int done = int(swing);
        return Lerp(ReachAfter(done), ReachAfter(done + 1), Eases::Of(Ease::OutQuad)(swing - float(done)));
    }

    // Odd swings end on the side of the amount, even ones on the far side, scaled by elasticity.
    // With 5 swings and an elasticity of 0.5 the reaches are 0, 1, -0.4, 0.6, -0.2 and 0.
    float ReachAfter(int swing) const {
        if (swing == 0 || swing >= swings) return 0;
        const float strength = 1 - float(swing - 1) / float(swings);
        return swing % 2 == 1 ? strength : -strength * elasticity;
    }

    int swings;
    float elasticity;
};

/// `shift(before, after)` exchanges the offset applied so far for the new one.
template <class Shift>
Tween Punch(Transform& transform, Vec3 amount, float seconds, PunchShape shape, Shift shift) {
    // applied is carried from call to call in the closure. The shape is 0 at progress 1, so the
    // last exchange takes the whole offset off again.
    auto show = [=, applied = Vec3{}](float progress) mutable {
        const Vec3 offset = amount * shape.At(progress);
        shift(std::exchange(applied, offset), offset);
    };
    return Tweens::Between(transform, 0.0f, 1.0f, seconds, show).SetEase(Ease::Linear);
}

}  // namespace

namespace Tweens {

Tween Move(Transform& transform, Vec3 to, float seconds) {
    return ToValue<&Transform::Position, &Transform::SetPosition>(transform, to, seconds);
}

Tween MoveLocal(Transform& transform, Vec3 to, float seconds) {
    return ToValue<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to, seconds);
}

Tween Scale(Transform& transform, Vec3 to, float seconds) {
    return ToValue<&Transform::LocalScale, &Transform::SetLocalScale>(transform, to, seconds);
}

Tween Rotate(Transform& transform, Quat to, float seconds) {
    return ToValue<&Transform::Rotation, &Transform::SetRotation>(transform, to, seconds);
}

Tween RotateLocal(Transform& transform, Quat to, float seconds) {
    return ToValue<&Transform::LocalRotation, &Transform::SetLocalRotation>(transform, to, seconds);
}

Tween LookAt(Transform& transform, Vec3 point, float seconds) {
    return Planned(transform, seconds, [&transform, point] {
        const Quat from = transform.Rotation();
        // A point at the transform's own position gives no direction to look in, so the rotation
        // stays as it is.
        const Quat to = Approximately(point, transform.Position()) ? from : LookRotation(point - transform.Position());
        return [&transform, from, to](float progress) { transform.SetRotation(SlerpUnclamped(from, to, progress)); };
    });
}

Tween Jump(Transform& transform, Vec3 to, float power, int hops, float seconds) {
    return Hop<&Transform::Position, &Transform::SetPosition>(transform, to, power, hops, seconds);
}

Tween JumpLocal(Transform& transform, Vec3 to, float power, int hops, float seconds) {
    return Hop<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to, power, hops, seconds);
}

Tween Path(Transform& transform, std::span<const Vec3> points, float seconds) {
    // The tween begins after this call, when the caller's span may be gone, so the points are
    // copied.
    return Planned(transform, seconds, [&transform, points = std::vector(points.begin(), points.end())] {
        std::vector<Vec3> route = points;
        const Vec3 start = transform.Position();
        // The route has to start where the transform is, or it would jump on the first frame. A
        // first point already there is not doubled.
        if (route.empty() || !Approximately(route.front(), start)) route.insert(route.begin(), start);
        return [&transform, spline = Spline::CatmullRom(route)](float progress) {
            // Progress is a fraction of arc length, so unevenly spaced points do not change the
            // pace. It is clamped there, so an ease that overshoots stops at the ends of the path.
            transform.SetPosition(spline.EvaluatePosition(progress));
        };
    });
}

Tween PunchPosition(Transform& transform, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(transform, amount, seconds, {seconds, vibrato, elasticity}, [&transform](Vec3 before, Vec3 after) {
        transform.SetLocalPosition(transform.LocalPosition() - before + after);
    });
}

Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(transform, degrees, seconds, {seconds, vibrato, elasticity}, [&transform](Vec3 before, Vec3 after) {
        // The old offset was applied on the right, so its inverse goes there too, ahead of the new
        // one. Normalizing keeps rounding from building up over many frames.
        transform.SetLocalRotation(
            Normalized(transform.LocalRotation() * Inverse(FromEuler(before)) * FromEuler(after)));
    });
}

Tween PunchScale(Transform& transform, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(transform, amount, seconds, {seconds, vibrato, elasticity}, [&transform](Vec3 before, Vec3 after) {
        // The amount is added, not multiplied: 0.2 takes a scale of 1 to 1.2 at the first peak.
        transform.SetLocalScale(transform.LocalScale() - before + after);
    });
}

}  // namespace Tweens
