/*
 * Takes objects and components out of the scene in two stages: hooks run and references expire
 * first, then the memory is freed from `graveyard` in `RunDestruction`. Delayed requests wait in
 * `sentences`, while immediate ones go straight to `DestroyTogether` or to the component's own
 * `DestroyNow`. The `Destroyed` stage, set before any hook is called, keeps a component from
 * getting `OnDestroyed` twice when several paths reach it.
 */
#include <algorithm>

#include "engine/scene/Lifecycle.h"

void Lifecycle::DestroyLater(Ref<Object> objectOrComponent, float delay) {
    if (objectOrComponent) sentences.push_back({objectOrComponent, Time::PreciseNow() + (delay > 0 ? delay : 0)});
}

void Lifecycle::RunDestruction() {
    const auto isDue = [](const Sentence& each) { return each.time <= Time::PreciseNow() || !each.victim; };
    // Loops because a hook may pass a new sentence that is due at once. Due entries leave
    // `sentences` before any hook runs, so hooks can add to it freely. A sentence whose victim is
    // already gone counts as due, which clears it out.
    while (std::ranges::any_of(sentences, isDue)) {
        std::vector<Ref<Object>> due;
        for (const Sentence& each : sentences) {
            if (isDue(each)) due.push_back(each.victim);
        }
        std::erase_if(sentences, isDue);

        std::vector<SceneObject*> objects;
        for (const Ref<Object>& victim : due) {
            if (const auto object = victim.As<SceneObject>()) objects.push_back(object.Get());
            if (const auto component = victim.As<SceneComponent>()) DestroyNow(*component);
        }
        // The raw pointers still hold even if a hook above destroyed one of these objects, since
        // nothing is freed until the loop has ended.
        DestroyTogether(objects);
    }
    // Oldest first: a component that went by itself may still look at its object as it is freed.
    for (std::size_t i = 0; i < graveyard.size(); ++i) graveyard[i].reset();
    graveyard.clear();
}

void Lifecycle::DestroyAll(Which which) {
    // An `OnDestroyed` may make new objects. One that does so without end is left to the next scene.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds; ++round) {
        std::vector<SceneObject*> objects;
        // Gathered first, because `DestroyTogether` unlinks roots from the very list walked here.
        for (const Transform& root : roots) {
            if (which == Which::KeptToo || !root.object.isKept) objects.push_back(&root.object);
        }
        if (objects.empty()) break;
        DestroyTogether(objects);
    }
    RunDestruction();
}

void Lifecycle::DestroyNow(SceneObject& object) {
    // `Condemn` marks the whole subtree, so a hook that destroys its own dying object or a child
    // of it returns here instead of recursing.
    if (!object.isDying) DestroyTogether(std::array{&object});
}

void Lifecycle::DestroyTogether(std::span<SceneObject* const> objects) {
    // Repeated, since a hook may put something new under an object that is going.
    for (bool foundAny = true; foundAny;) {
        Batch condemned(*this);
        foundAny = false;
        for (SceneObject* object : objects) foundAny |= Condemn(*object, condemned);
        // Two passes: the whole group is refreshed as inactive before the first `OnDestroyed`.
        // With two components, round one finishes both, and round two finds none and ends the
        // loop.
        condemned.ForEach([this](SceneComponent& component) { RefreshActivity(component); });
        condemned.ForEach([this](SceneComponent& component) { Finish(component); });
    }
    for (SceneObject* object : objects) {
        // Skips an object listed twice or after its parent, whose `ExpireTree` covered it.
        // Otherwise it would enter `graveyard` while its parent also deletes it.
        if (!object->IsAlive()) continue;
        ExpireTree(*object);
        object->transform.Unlink();
        graveyard.emplace_back(object);
    }
}

bool Lifecycle::Condemn(SceneObject& object, Batch& condemned) {
    object.isDying = true;
    object.isActiveInHierarchy = false;
    bool foundAny = false;
    for (const auto& component : object.components) {
        if (component->stage == Stage::Destroyed) continue;
        condemned.Add(*component);
        foundAny = true;
    }
    for (const Transform& child : object.transform.children) foundAny |= Condemn(child.object, condemned);
    return foundAny;
}

void Lifecycle::Finish(SceneComponent& component) {
    // A component still `Constructed` is marked but gets no `OnDestroyed`.
    const Stage reached = std::exchange(component.stage, Stage::Destroyed);
    RefreshActivity(component);
    if (reached != Stage::Constructed && reached != Stage::Destroyed) Call(component, &SceneComponent::OnDestroyed);
}

void Lifecycle::ExpireTree(SceneObject& object) {
    object.Expire();
    object.transform.Expire();
    for (const auto& component : object.components) component->Expire();
    for (const Transform& child : object.transform.children) ExpireTree(child.object);
}

void Lifecycle::DestroyNow(SceneComponent& component) {
    if (component.stage == Stage::Destroyed) return;
    Finish(component);
    if (!component.IsAlive()) return;  // Its `OnDestroyed` took the whole object.

    component.Expire();
    if (auto* watcher = dynamic_cast<TransformWatcher*>(&component)) component.GetTransform().RemoveWatcher(*watcher);
    auto& components = component.object->components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<SceneComponent>::get);
    // Kept until the frame's end, as the component's own code may still be on the call stack. The
    // emptied slot must go, since other loops dereference each entry.
    graveyard.push_back(std::move(*place));
    components.erase(place);
}
