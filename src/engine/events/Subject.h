#pragma once

#include "engine/events/ListenerList.h"
#include "engine/events/Observable.h"

/// A stream that is fed by hand. Each value goes to the current subscribers at once, in the order they subscribed.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(0) {}

    void OnNext(T value) {
        const std::shared_ptr<State> held = state;  // A subscriber may destroy this subject.
        if (held->isCompleted) return;
        held->Remember(value);
        held->observers.ForEach([&](const Observer<T>& observer) { observer.OnNext(value); });
    }

    void OnCompleted() {
        const std::shared_ptr<State> held = state;
        held->isCompleted = true;
        held->observers.ForEach([](const Observer<T>& observer) { observer.OnCompleted(); });
    }

    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

protected:
    /// A new subscriber first receives the last `memory` values.
    explicit Subject(std::size_t memory) : Subject(std::make_shared<State>(State{memory})) {}

private:
    struct State {
        void Remember(const T& value) {
            if (memory == 0) return;
            if (history.size() == memory) history.erase(history.begin());
            history.push_back(value);
        }

        void Admit(const Observer<T>& observer) {
            observers.Add(observer);
            for (const T& value : std::vector(history)) observer.OnNext(value);
            if (isCompleted) observer.OnCompleted();
        }

        std::size_t memory;
        std::vector<T> history;
        ListenerList<Observer<T>> observers;
        bool isCompleted = false;
    };

    explicit Subject(std::shared_ptr<State> shared)
        : Observable<T>([shared](Observer<T> observer) { std::shared_ptr(shared)->Admit(observer); }), state(shared) {}

    std::shared_ptr<State> state;
};

/// A subject whose late subscribers first receive everything published before.
template <class T>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() : Subject<T>(SIZE_MAX) {}
};
