/*
 * Tracks which colliders touch and tells their objects when a touch begins, lasts and ends.
 * MarkChanged collects colliders, and Update retests only those, carrying other pairs over
 * untested. All pairs are settled before the first hook is called, so hooks see a finished list.
 * The pairs stay sorted by serial number, which fixes the order of reports.
 */
#include "engine/physics/Overlaps.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Lifecycle.h"

namespace {

/// Solid things count as touching across this gap, so that a resting contact does not flicker.
constexpr float ContactGap = 0.03f;

}  // namespace

void Overlaps::MarkChanged(Collider& collider) {
    // The flag keeps a collider from being listed twice.
    if (!std::exchange(collider.needsOverlapTest, true)) changed.emplace_back(collider);
}

void Overlaps::Forget(const Collider& collider) {
    for (Pair& pair : pairs) {
        if (pair.first != &collider && pair.second != &collider) continue;
        // Marked rather than erased, so that the indexes Update walks stay valid if a hook leads
        // here.
        pair.stage = Stage::Forgotten;
        Wake(pair);
    }
}

void Overlaps::Update() {
    // Ended pairs were reported last time. Forgotten ones must go before the loop below, which
    // looks into both colliders.
    std::erase_if(pairs, [](const Pair& pair) { return pair.stage == Stage::Ends || pair.stage == Stage::Forgotten; });
    for (Pair& pair : pairs) {
        const auto isMovedObstacle = [](Ref<Collider> side) { return side->needsOverlapTest && side->builtAsObstacle; };
        if (isMovedObstacle(pair.first) || isMovedObstacle(pair.second)) Wake(pair);
        // A pair with a changed side counts as ended until Record finds it again and sets it back
        // to Stays.
        pair.stage = pair.first->needsOverlapTest || pair.second->needsOverlapTest ? Stage::Ends : Stage::Stays;
    }
    for (const Ref<Collider>& collider : changed) {
        if (collider) FindPairs(*collider);
    }
    changed.clear();
    for (std::size_t i = 0; i < pairs.size(); ++i) Report(i);
}

bool Overlaps::IsSimulated(const Collider& collider) { return collider.body && collider.body->IsSimulated(); }

bool Overlaps::CanMeet(const Collider& a, const Collider& b) {
    // Two colliders without a body compare equal here as well, so they do not meet, even if one is
    // a trigger.
    if (a.body == b.body || !Layers::Get().CollidingWith(a.builtLayer).Contains(b.builtLayer)) return false;
    return a.isTrigger || b.isTrigger || IsSimulated(a) || IsSimulated(b);
}

void Overlaps::Wake(const Pair& pair) {
    for (const Ref<Collider>& collider : {pair.first, pair.second}) {
        if (!pair.isZone && collider && collider->body) collider->body->Wake();
    }
}

void Overlaps::FindPairs(Collider& collider) {
    // Cleared before the search, so that two changed colliders are tested once: the first skips
    // the second, which is still marked, and the second then finds the first.
    collider.needsOverlapTest = false;
    if (!collider.proxy) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    for (Collider* other : world.CollidersNear(collider)) {
        if (other->needsOverlapTest || !CanMeet(collider, *other)) continue;  // A changed one has its turn to come.
        if (world.AreWithin(collider, *other, collider.isTrigger || other->isTrigger ? 0 : ContactGap))
            Record(collider, *other);
    }
}

void Overlaps::Record(Collider& a, Collider& b) {
    // The lower serial goes first, so that a pair has the same key whichever side found it.
    if (b.serial < a.serial) return Record(b, a);
    const Pair found{a, b, {a.serial, b.serial}, a.isTrigger || b.isTrigger};
    const auto place = std::ranges::lower_bound(pairs, found.Key(), {}, &Pair::Key);
    if (place != pairs.end() && place->Key() == found.Key()) {
        place->stage = Stage::Stays;
    } else {
        pairs.insert(place, found);
    }
}

void Overlaps::Report(std::size_t index) {
    // A copy, so that what hooks do to the list cannot alter this report halfway.
    const Pair pair = pairs[index];
    if (pair.stage == Stage::Forgotten) return;
    if (pair.stage != Stage::Stays) Wake(pair);

    // Hooks may destroy either side, but its memory lasts until the frame ends.
    const std::array sides{&*pair.first, &*pair.second};
    for (const int side : {0, 1}) {
        Collider &mine = *sides[side], &other = *sides[1 - side];
        SceneObject& bodyObject = mine.body ? mine.body->GetObject() : mine.GetObject();
        Tell(mine.GetObject(), pair, other);
        // The body's object hears of it too, but not twice when the collider sits on that same
        // object.
        if (&bodyObject != &mine.GetObject()) Tell(bodyObject, pair, other);
    }
}

void Overlaps::Tell(SceneObject& object, const Pair& pair, Collider& other) {
    constexpr std::array ZoneHooks{&SceneComponent::OnZoneEnter, &SceneComponent::OnZoneStay,
                                   &SceneComponent::OnZoneExit};
    constexpr std::array ContactHooks{&SceneComponent::OnContactBegin, &SceneComponent::OnContactStay,
                                      &SceneComponent::OnContactEnd};
    if (!other.IsAlive()) return;
    // The stage is used as an index, so its values must follow the order of the hooks: enter,
    // stay, exit. Report has already turned back forgotten pairs, which have no hook.
    const auto stage = static_cast<std::size_t>(pair.stage);
    if (pair.isZone) {
        Lifecycle::Get().Send(object, ZoneHooks[stage], other);
    } else {
        Lifecycle::Get().Send(object, ContactHooks[stage], Contact{other});
    }
}
