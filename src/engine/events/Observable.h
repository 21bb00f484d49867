#pragma once

#include "engine/base/Guarded.h"
#include "engine/events/Delegate.h"
#include "engine/events/Subscription.h"

/// What a stream carries when only the moment matters.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The receiving end of one subscription, as the stream sees it.
template <class T>
struct Observer {
    /// Whether it still listens.
    explicit operator bool() const { return subscription.IsActive(); }

    void OnNext(const T& value) const {
        if (*this) next(value);
    }
    void OnError(const std::exception& failure) const {
        if (*this) end(&failure);
    }
    void OnCompleted() const {
        if (*this) end(nullptr);
    }

    Subscription subscription;
    std::function<void(const T&)> next;
    std::function<void(const std::exception* failure)> end;
};

/// A stream of values. It is a recipe: each subscription runs it afresh.
template <class T>
class Observable {
public:
    using Source = std::function<void(Observer<T>)>;

    explicit Observable(Source source) : source(std::move(source)) {}

    /// Lasts as long as the owner of `onNext`. An error that nobody handles is logged.
    Subscription Subscribe(Action<const T&> onNext, Action<> onCompleted = {},
                           Action<const std::exception&> onError = {}) const {
        const Subscription subscription(onNext.Owner());
        const auto next = [onNext](const T& value) { Guarded(onNext.Owner(), [&] { onNext(value); }); };
        const auto end = [=](const std::exception* failure) {
            if (failure && !onError) Log::Exception(*failure, onNext.Owner().Get());
            Guarded(onNext.Owner(), [&] { failure ? onError(*failure) : onCompleted(); });
            subscription.Dispose();
        };
        source({subscription, next, end});
        return subscription;
    }

    // The functions given to operators run only while the subscription lasts, so they may use its owner.

    Observable Where(std::function<bool(const T&)> keeps) const {
        return Pipe<T>([keeps](const Observer<T>& out, const T& value) {
            if (keeps(value)) out.OnNext(value);
        });
    }

    template <class Function, class U = std::invoke_result_t<Function, const T&>>
    Observable<U> Select(Function convert) const {
        return Pipe<U>([convert](const Observer<U>& out, const T& value) { out.OnNext(convert(value)); });
    }

    /// The values of both. Completes when both have.
    Observable Merge(Observable other) const {
        return Observable([first = source, second = other.source](Observer<T> out) {
            Observer<T> in = out;
            in.end = [out, open = std::make_shared<int>(2)](const std::exception* failure) {
                if (failure || --*open == 0) out.end(failure);
            };
            first(in);
            second(in);
        });
    }

private:
    template <class U, class Step>
    Observable<U> Pipe(Step step) const {
        return Observable<U>([source = source, step](Observer<U> out) {
            source({out.subscription, [out, step](const T& value) { step(out, value); }, out.end});
        });
    }

    Source source;
};
