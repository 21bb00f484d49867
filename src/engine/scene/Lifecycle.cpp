/*
 * Takes components from construction through creation, activation and start to the phase hooks.
 * Whether an object is active follows from its own flags and its parent, and whether a component
 * runs follows from its object, its stage and its own switch. Activation hooks are called only
 * when that result changes. Work is gathered into a Batch before hooks are called on it.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/Installer.h"

Lifecycle::~Lifecycle() {
    graveyard.clear();
    for (Transform& root : roots) delete &root.GetObject();
}

void Lifecycle::Batch::Add(const SceneObject& object) {
    for (const auto& component : object.Components()) Add(*component);
}

void Lifecycle::Batch::AddTree(const SceneObject& root) {
    Add(root);
    for (const Transform& child : root.GetTransform().Children()) AddTree(child.GetObject());
}

void Lifecycle::Batch::Sort() {
    const auto priority = [](const SceneComponent* component) { return component->Type().Priority(); };
    // A batch whose priorities are already in order keeps its gathering order, parents before
    // children.
    if (!std::ranges::is_sorted(Items(), {}, priority)) SortInRunningOrder(Items());
}

void Lifecycle::Awaken(std::span<SceneObject* const> builtRoots) {
    Batch batch(*this);
    for (const SceneObject* root : builtRoots) batch.AddTree(*root);
    batch.Sort();
    Awaken(batch);
}

void Lifecycle::Awaken(SceneComponent& component) {
    Batch batch(*this);
    batch.Add(component);
    Awaken(batch);
}

void Lifecycle::Awaken(Batch& batch) {
    // Separate passes, so that all bindings exist before the first injection, and all injections
    // are done before the first OnCreated.
    batch.ForEach([](SceneComponent& component) { Guarded(component, [&] { component.Install(); }); });
    batch.ForEach([](SceneComponent& component) {
        const TypeInfo& type = component.Type();
        if (!type.InjectionPoints().empty()) Containers::Get().For(component.GetObject()).Inject(component, type);
    });
    batch.ForEach([this](SceneComponent& component) {
        // A component past this stage is passed over, so awakening it twice does not call
        // OnCreated twice.
        if (component.stage != Stage::Constructed) return;
        component.stage = Stage::Creating;
        Call(component, &SceneComponent::OnCreated);
        // OnCreated may itself lead to another stage, which must not be overwritten.
        if (component.stage == Stage::Creating) component.stage = Stage::Created;
        // These are activated at once, so they already run when OnCreated reaches the components
        // after them. The others wait until the whole batch has been created.
        if (component.Type().Priority() <= SceneComponent::EnginePriority) RefreshActivity(component);
    });
    // Does nothing for those activated above, as their state no longer changes.
    batch.ForEach([this](SceneComponent& component) { RefreshActivity(component); });
}

void Lifecycle::HandleRearranged(SceneObject& object) {
    for (PhaseList& phase : phases) phase.MarkUnsorted();
    RefreshActivity(object);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    Batch changed(*this);
    // Settles the flags of the whole subtree before any hook is called, so no hook sees it half
    // switched.
    SpreadActivity(object, changed);
    changed.Sort();
    changed.ForEach([this](SceneComponent& component) { RefreshActivity(component); });
}

void Lifecycle::SpreadActivity(SceneObject& object, Batch& changed) {
    const Transform* parent = object.transform.parent;
    const bool isActive = object.isActiveSelf && !object.isDying && (!parent || parent->object.isActiveInHierarchy);
    // Children depend on this flag, so if it stays the same the subtree needs no visit. Switching
    // off an object under an inactive parent ends here.
    if (std::exchange(object.isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object.components) {
        if (!isActive) component->StopAllRoutines();
        changed.Add(*component);
    }
    for (const Transform& child : object.transform.children) SpreadActivity(child.object, changed);
}

void Lifecycle::RefreshActivity(SceneComponent& component) {
    const bool shouldRun = IsLive(component) && component.isEnabled && component.object->isActiveInHierarchy;
    // The new state is stored before the hooks, so a refresh from inside a hook finds nothing left
    // to do.
    if (std::exchange(component.isRunning, shouldRun) == shouldRun) return;
    if (!shouldRun) {
        for (PhaseList& phase : phases) phase.Remove(component);
        return Call(component, &SceneComponent::OnDeactivated);
    }
    // A component that has started before rejoins its phases here. A new one waits for Start(), so
    // no phase hook comes before OnStarted.
    if (component.stage == Stage::Started) JoinPhases(component);
    if (component.stage == Stage::Created && component.NeedsStart()) awaitingStart.emplace_back(component);
    Call(component, &SceneComponent::OnActivated);
}

void Lifecycle::RunStarts() {
    // OnStarted may activate more components, which start in another round of this same call. The
    // list is emptied before the hooks so that they are not lost.
    while (!awaitingStart.empty()) {
        Batch batch(*this);
        for (const Ref<SceneComponent>& component : awaitingStart) {
            if (component) batch.Add(*component);
        }
        awaitingStart.clear();
        SortInRunningOrder(batch.Items());
        batch.ForEach([this](SceneComponent& component) { Start(component); });
    }
}

void Lifecycle::Start(SceneComponent& component) {
    // It may have been switched off since it was queued, and is then queued again on activation.
    // Switching it off and on queues it twice, and the stage check drops the second.
    if (!component.isRunning || component.stage != Stage::Created) return;
    // Set before the hook: if OnStarted switches the component off and on, it rejoins its phases
    // instead of being queued again.
    component.stage = Stage::Started;
    JoinPhases(component);
    Call(component, &SceneComponent::OnStarted);
}

void Lifecycle::JoinPhases(SceneComponent& component) {
    for (PhaseList& phase : phases) phase.Add(component);
}

void Lifecycle::Run(Phase phase) {
    // Indexed by the value of Phase, so the order here must match that enum and `phases`.
    constexpr std::array Hooks{&SceneComponent::OnPhysicsStep, &SceneComponent::OnFrame, &SceneComponent::OnLateFrame};
    const auto index = static_cast<std::size_t>(phase);
    phases[index].Run(Hooks[index]);
}
