/*
 * Passes items on to another container, held in one reference, and answers false itself while that
 * container is unset or invalid.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "input/dragging/IContainer.h"

/// On the engine: what is dropped on it goes into the cart.
class ProxyContainer : public SceneComponent, public IContainer {
public:
    bool ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) override {
        return IsValid() && attachedContainer->ItemReceived(draggableObject, jumpDuration);
    }
    bool RemoveItem(Ref<DraggableObject> draggableObject) override {
        return IsValid() && attachedContainer->RemoveItem(draggableObject);
    }
    bool IsValid() const override { return attachedContainer && attachedContainer->IsValid(); }

    // May stay empty: IsValid tests it first, so neither call reaches through an empty reference.
    Ref<IContainer> attachedContainer;
};
