#pragma once

#include "engine/physics/Collider.h"

/// Which colliders touch, and the zone and contact hooks that follow from it. Only colliders that have changed are
/// tested again, so things at rest cost nothing but their `Stay` calls.
class Overlaps {
public:
    void MarkChanged(Collider& collider);
    /// Forgets its pairs without a report.
    void Forget(const Collider& collider);
    /// Finds what has changed since the last step and tells the components.
    void Update();

private:
    enum class Stage { Begins, Stays, Ends, Forgotten };

    struct Pair {
        auto Key() const { return std::tuple(serials, isZone); }

        Ref<Collider> first;
        Ref<Collider> second;
        std::pair<std::uint64_t, std::uint64_t> serials;
        bool isZone = false;
        Stage stage = Stage::Begins;
    };

    static bool IsSimulated(const Collider& collider);
    static bool CanMeet(const Collider& a, const Collider& b);
    static void Wake(const Pair& pair);

    void FindPairs(Collider& collider);
    void Record(Collider& a, Collider& b);
    void Report(std::size_t index);
    static void Tell(SceneObject& object, const Pair& pair, Collider& other);

    std::vector<Pair> pairs;  ///< Sorted by key.
    std::vector<Ref<Collider>> changed;
};
