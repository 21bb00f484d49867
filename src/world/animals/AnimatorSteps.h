#pragma once

#include "engine/animation/Animator.h"
#include "engine/routines/TimedRoutine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

/// Appends a step that fires `trigger` on `animator`, for as long as `owner` lives, and gives the sequence back.
inline TweenSequence AppendTrigger(TweenSequence sequence, const Object& owner, Ref<Animator> animator,
                                   AnimatorId trigger) {
    return sequence.AppendCallback({owner, [animator, trigger] { animator->SetTrigger(trigger); }});
}

/// Appends a turn of `walker` towards `target`, upright, and a steady walk there, and gives the sequence back.
inline TweenSequence AppendWalkTo(TweenSequence sequence, Transform& walker, Vec3 target, float turnSeconds,
                                  float walkSeconds) {
    const Vec3 direction = target - walker.Position();
    return sequence.Append(Tweens::Rotate(walker, LookRotation({direction.x, 0, direction.z}), turnSeconds))
        .Join(Tweens::Move(walker, target, walkSeconds).SetEase(Ease::Linear));
}

/// Calls for a child's eye now and then: every eight seconds, unless `busy`, fires `action`, holds `acting` through
/// its `actionSeconds` and settles back into `rest`. Run it as a routine of the component that owns the flags, which
/// stops it before they go.
TimedRoutine CallForAttention(Ref<Animator> animator, const bool* busy, bool* acting, AnimatorId action,
                              float actionSeconds, AnimatorId rest);
