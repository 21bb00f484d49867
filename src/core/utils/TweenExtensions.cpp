/*
 * Ends tweens on a condition and presents them as observables, both through their callbacks.
 */
#include "core/utils/TweenExtensions.h"

Tween TweenConditionExtensions::While(Tween tween, Delegate<bool()> condition) {
    // The callback holds its own tween handle, as it runs after this function has returned.
    return tween.OnUpdate(Unowned([tween, condition = std::move(condition)] {
        if (!condition()) tween.Kill();
    }));
}

Observable<Tween> TweenReactiveExtensions::ToObservable(Tween me) {
    return Observable<Tween>([me](const Observer<Tween>& observer) {
        // Completion and kill share this callback, so the observer is told the same either way.
        const Action<> finish = Unowned([=] {
            observer.OnNext(me);
            observer.OnCompleted();
        });
        me.OnComplete(finish).OnKill(finish);
        observer.subscription.OnDispose([me] { me.Kill(); });
    });
}
