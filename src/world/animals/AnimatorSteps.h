#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

/// Appends a step that fires `trigger` on `animator`, for as long as `owner` lives, and gives the sequence back.
inline TweenSequence AppendTrigger(TweenSequence sequence, const Object& owner, Ref<Animator> animator,
                                   AnimatorId trigger) {
    return sequence.AppendCallback({owner, [animator, trigger] { animator->SetTrigger(trigger); }});
}
