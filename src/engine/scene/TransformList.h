#pragma once

#include <cstdint>

class Transform;

/// The children of a transform, or the roots of the scene, linked through the transforms themselves.
/// A loop over it may move or destroy the one that it is at, but no other.
class TransformList {
public:
    class Iterator {
    public:
        explicit Iterator(Transform* current);
        Transform& operator*() const { return *current; }
        Iterator& operator++() { return *this = Iterator(next); }
        bool operator==(const Iterator& other) const { return current == other.current; }

    private:
        Transform* current;
        Transform* next;
    };

    Iterator begin() const { return Iterator(first); }
    static Iterator end() { return Iterator(nullptr); }
    int Count() const { return count; }
    /// Throws for an index out of range.
    Transform& At(int index) const;

private:
    friend class Transform;

    /// At the end when `before` is null.
    void Insert(Transform& added, Transform* before);
    void Remove(Transform& removed);

    Transform* first = nullptr;
    Transform* last = nullptr;
    int count = 0;
};
