#pragma once

#include "engine/scene/SceneComponent.h"
#include "input/dragging/IContainer.h"

/// What a piglet does with a finger in one of its places, the mud field or the wash. Its `PigManager` routes the
/// piglet's taps, drags and arrivals in a container to the behaviour of the place where it is.
class PigAreaBehaviour : public SceneComponent {
public:
    virtual void HandleOnTap() = 0;
    virtual void HandleOnDragStarted() = 0;
    virtual void HandleOnDragFinished(Ref<IContainer> owningContainer) = 0;
    virtual void HandleOnAddedToContainer() = 0;
};
