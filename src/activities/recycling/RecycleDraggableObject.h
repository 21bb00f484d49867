#pragma once

#include "activities/recycling/RecycleItemType.h"
#include "input/dragging/DraggableObject.h"

class Renderer;

namespace Cindergrove::Scripts::Interactions {

/// A piece of rubbish. It shines while it lies loose, wobbles now and then to be noticed, and hops when asked.
class RecycleDraggableObject : public DraggableObject {
public:
    static void Describe(TypeBuilder<RecycleDraggableObject>& type);

    void ShineToggle(bool value);
    void SetShineToggle(bool value) { ShineToggle(value); }
    /// Only for a loose item that may wobble and is not wobbling yet.
    void StartIdleWobble(float delay);
    /// For good: generated items never wobble.
    void DeactivateWobble();
    void DoWobble();
    void DoJump();
    void EnableIdleJumping(float initialDelayExtra);

    void AddContainer(Ref<IContainer> container) override;
    void RemoveFromContainer() override;
    void NotReleasedOnContainer() override;

    RecycleItemType recycleItemType = RecycleItemType::Metal;

private:
    void OnStarted() override;

    TimedRoutine IdleWobble();
    TimedRoutine IdleJumping();
    TimedRoutine DelayedIdleJumping(float initialDelayExtra);
    bool IsIdle() const { return !owningContainer && !activelyDragged; }

    RoutineHandle idleWobbleRoutine;
    RoutineHandle idleJumpingRoutine;
    float startWobbleDelay = 0;
    float idleJumpingPause = 7;  ///< Seconds between jumps.
    Ref<Renderer> meshRenderer;  ///< Found on first use; its own values are the material block.
    bool canWobble = true;
};

/// A wobble of a few degrees either way about z, from the world angles that the transform has now.
void WobbleInPlace(Transform& transform);

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::RecycleDraggableObject;
