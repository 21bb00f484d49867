#pragma once

#include "engine/events/ReactiveProperty.h"
#include "engine/tween/Tween.h"

namespace TweenConditionExtensions {

/// Kills the tween, without completing it, at the first update at which `condition` is false or its owner is gone.
Tween While(Tween tween, Delegate<bool()> condition);

}  // namespace TweenConditionExtensions

namespace TweenReactiveExtensions {

/// Emits the tween once, when it ends in any way. Subscribing takes over its completion and kill callbacks, and
/// disposing the subscription kills it.
Observable<Tween> ToObservable(Tween me);

}  // namespace TweenReactiveExtensions

namespace ReactiveListExtensions {

template <class T>
void AddRange(ReactiveCollection<T>& target, const std::vector<T>& source) {
    for (const T& item : source) target.Add(item);
}

}  // namespace ReactiveListExtensions
