#pragma once

#include "engine/base/Guarded.h"
#include "engine/scene/PhaseList.h"

/// Owns the scene's objects and takes their components from birth to death.
///
/// Any hook may create, move, switch or destroy anything. Two rules make that safe: each step first collects the
/// components that it concerns and checks each one's state again before calling it, and nothing is freed until the
/// frame ends.
class Lifecycle : public Global<Lifecycle> {
public:
    enum class Which { SceneOnly, KeptToo };

    ~Lifecycle();

    TransformList& Roots() { return roots; }

    /// Injects newly built components, then runs every `OnCreated`, then every `OnActivated`.
    void Awaken(std::span<SceneObject* const> builtRoots);
    void Awaken(SceneComponent& component);

    void RefreshActivity(SceneObject& object);
    void RefreshActivity(SceneComponent& component);
    void HandleRearranged(SceneObject& object);

    void DestroyLater(Ref<Object> objectOrComponent, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(SceneComponent& component);
    void DestroyAll(Which which);

    // The steps of a frame.
    void RunStarts();
    void Run(Phase phase);
    void RunDestruction();

    /// Calls a hook of each component of an active object, enabled or not.
    template <class... Params, class... Args>
    void Send(SceneObject& object, void (SceneComponent::*hook)(Params...), Args&&... args) {
        Batch batch(*this);
        batch.Add(object);
        batch.ForEach([&](SceneComponent& component) { Notify(component, hook, args...); });
    }

    /// The same for every object.
    template <class... Params, class... Args>
    void Broadcast(void (SceneComponent::*hook)(Params...), Args&&... args) {
        Batch batch(*this);
        for (const Transform& root : roots) batch.AddTree(root.GetObject());
        batch.Sort();
        batch.ForEach([&](SceneComponent& component) { Notify(component, hook, args...); });
    }

private:
    using Stage = SceneComponent::Stage;

    /// Components collected on a shared stack, so that steps nest without allocating.
    class Batch {
    public:
        explicit Batch(Lifecycle& owner) : stack(owner.collected), first(stack.size()) {}
        Batch(const Batch&) = delete;
        ~Batch() { stack.resize(first); }

        void Add(SceneComponent& component) { stack.push_back(&component); }
        void Add(const SceneObject& object);
        void AddTree(const SceneObject& root);
        /// For a batch collected in hierarchy order.
        void Sort();
        /// Valid until something else is collected.
        std::span<SceneComponent*> Items() const { return std::span(stack).subspan(first); }

        template <class Visit>
        void ForEach(Visit visit) const {
            for (std::size_t i = first, end = stack.size(); i < end; ++i) visit(*stack[i]);
        }

    private:
        std::vector<SceneComponent*>& stack;
        std::size_t first;
    };

    struct Sentence {
        Ref<Object> victim;
        double time = 0;
    };

    template <class Hook, class... Args>
    static void Call(SceneComponent& component, Hook hook, Args&... args) {
        Guarded(component, [&] { (component.*hook)(args...); });
    }

    template <class Hook, class... Args>
    static void Notify(SceneComponent& component, Hook hook, Args&... args) {
        if (IsLive(component) && component.GetObject().IsActiveInHierarchy()) Call(component, hook, args...);
    }

    /// Between `OnCreated` and `OnDestroyed`.
    static bool IsLive(const SceneComponent& component) {
        return component.stage == Stage::Created || component.stage == Stage::Started;
    }

    void Awaken(Batch& batch);
    void SpreadActivity(SceneObject& object, Batch& changed);
    void Start(SceneComponent& component);
    void JoinPhases(SceneComponent& component);

    void DestroyTogether(std::span<SceneObject* const> objects);
    /// Returns whether it found any component that was not destroyed yet.
    bool Condemn(SceneObject& object, Batch& condemned);
    void Finish(SceneComponent& component);
    static void ExpireTree(SceneObject& object);

    TransformList roots;
    std::array<PhaseList, PhaseCount> phases{PhaseList(Phase::PhysicsStep), PhaseList(Phase::Frame),
                                             PhaseList(Phase::LateFrame)};
    std::vector<SceneComponent*> collected;
    std::vector<Ref<SceneComponent>> awaitingStart;
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Object>> graveyard;
};
