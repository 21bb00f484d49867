#pragma once

#include "engine/scene/SceneComponent.h"

/// The order within a phase: priority, then hierarchy order, then the order on the object.
bool RunsBefore(const SceneComponent& a, const SceneComponent& b);

/// Sorts without allocating, quickly when the list is nearly in order already.
void SortInRunningOrder(std::span<SceneComponent*> components);

/// The components that run in one phase of the frame. One added during a run waits for the next; one removed is
/// not called any more.
class PhaseList {
public:
    explicit PhaseList(Phase phase) : phase(phase) {}

    /// Does nothing for a component that leaves this phase's hook alone.
    void Add(SceneComponent& component);
    void Remove(SceneComponent& component);
    void MarkUnsorted() { isTidy = false; }

    void Run(void (SceneComponent::*hook)());

private:
    int& PlaceOf(SceneComponent& component) const { return component.placeInPhase[static_cast<int>(phase)]; }
    void Tidy();

    Phase phase;
    std::vector<SceneComponent*> members;  ///< Null where one was removed since the last run.
    bool isTidy = true;
};
