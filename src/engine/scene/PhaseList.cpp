/*
 * Runs one phase's components in order while their hooks add and remove members. Adding only
 * appends and removing only blanks a slot, so indexes hold during a run, and the next run compacts
 * and sorts first. `PlaceOf` mirrors each member's index.
 */
#include "engine/scene/PhaseList.h"

#include <algorithm>

bool RunsBefore(const SceneComponent& a, const SceneComponent& b) {
    if (a.Type().Priority() != b.Type().Priority()) return a.Type().Priority() < b.Type().Priority();
    if (&a.GetObject() != &b.GetObject()) return a.GetTransform().ComesBefore(b.GetTransform());
    for (const auto& each : a.GetObject().Components()) {
        // Testing `b` first makes a component compared with itself give false, as a strict order
        // requires.
        if (each.get() == &b) return false;
        if (each.get() == &a) return true;
    }
    return false;
}

void SortInRunningOrder(std::span<SceneComponent*> components) {
    const auto before = [](const SceneComponent* a, const SceneComponent* b) { return RunsBefore(*a, *b); };
    for (auto each = components.begin(); each != components.end(); ++each) {
        if (each == components.begin() || !before(*each, each[-1])) continue;
        // An insertion sort: in 1 2 5 3, only the 3 is rotated into place. An element already in
        // order costs one comparison.
        std::rotate(std::upper_bound(components.begin(), each, *each, before), each, each + 1);
    }
}

void PhaseList::Add(SceneComponent& component) {
    if ((component.Type().Hooks() & SceneComponent::BitOf(phase)) == 0) return;
    if (PlaceOf(component) != SceneComponent::NotListed) return;
    PlaceOf(component) = static_cast<int>(members.size());
    members.push_back(&component);
    isTidy = false;
}

void PhaseList::Remove(SceneComponent& component) {
    const int place = std::exchange(PlaceOf(component), SceneComponent::NotListed);
    if (place == SceneComponent::NotListed) return;
    members[place] = nullptr;
    isTidy = false;
}

void PhaseList::Run(void (SceneComponent::*hook)()) {
    if (!isTidy) Tidy();
    // The count is taken beforehand so that additions wait, and indexing survives a reallocation.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        SceneComponent* component = members[i];
        if (!component) continue;
        try {
            (component->*hook)();
        } catch (const std::exception& failure) {
            // One failing hook does not stop the rest.
            Log::Exception(failure, component);
        }
    }
}

void PhaseList::Tidy() {
    std::erase(members, nullptr);
    SortInRunningOrder(members);
    for (std::size_t i = 0; i < members.size(); ++i) PlaceOf(*members[i]) = static_cast<int>(i);
    isTidy = true;
}
