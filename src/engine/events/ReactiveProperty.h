#pragma once

#include "engine/events/Subject.h"

/// A value that can be watched: a subscriber receives it at once, and again whenever it changes.
/// Hand it out by const reference to make it read-only.
template <class T>
class ReactiveProperty : public Subject<T> {
public:
    ReactiveProperty(T initial = {}) : Subject<T>(1), value(initial) { OnNext(value); }

    const T& Get() const { return value; }

    void Set(T changed) {
        if (changed == value) return;
        value = changed;
        OnNext(std::move(changed));
    }

private:
    using Subject<T>::OnNext;

    T value;
};

/// A list that announces each item added to it.
template <class T>
class ReactiveCollection {
public:
    void Add(T item) {
        items.push_back(item);
        added.OnNext(std::move(item));
    }

    const std::vector<T>& Items() const { return items; }
    const Observable<T>& ObserveAdd() const { return added; }

private:
    std::vector<T> items;
    Subject<T> added;
};
