#pragma once

#include "activities/recycling/RecycleItemType.h"
#include "core/EventSlot.h"
#include "engine/scene/SceneComponent.h"
#include "input/dragging/IContainer.h"

class Animator;
class InteractiveObject;
class JourneyController;
class RecycleActivityController;

namespace Cindergrove::Scripts::Interactions {

class RecycleDraggableObject;

/// A bin for one material. It takes any piece of rubbish, swallows the right ones and throws the others back out
/// onto the pile.
class RecyclingBin : public SceneComponent, public IContainer {
public:
    static void Describe(TypeBuilder<RecyclingBin>& type);

    /// Takes only rubbish, which flies in for `jumpDuration` seconds.
    bool ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) override;
    bool RemoveItem(Ref<DraggableObject>) override { return true; }
    bool IsValid() const override { return true; }

    void Open();
    void Close();
    /// Every frame that a dragging finger is over the bin: the lid lifts a little, for a moment.
    void CurrentlyHovered();
    /// The upcycling tour: the bin's load rides off to the machine.
    void CartExitAndReenter();
    void DoWobble();

    RecycleItemType ContainerAcceptsType() const { return containerAcceptsType; }
    IEventRegister<>& RecycleSuccessful() { return recycleSuccessful; }
    IEventRegister<>& RecycleFailed() { return recycleFailed; }

private:
    void OnStarted() override;
    void OnFrame() override;

    void Tapped();
    TimedRoutine ProcessItem(Ref<RecycleDraggableObject> item, float jumpDuration);
    void FlyIn(RecycleDraggableObject& item, float jumpDuration);
    void Accept(RecycleDraggableObject& item);
    void ThrowOut(Ref<RecycleDraggableObject> item);

    Ref<JourneyController> journeyController;
    RecycleItemType containerAcceptsType = RecycleItemType::Metal;
    Ref<RecycleActivityController> recycleActivityController;
    Ref<InteractiveObject> interactiveObject;
    Ref<Animator> animator;
    EventSlot<> recycleSuccessful;
    EventSlot<> recycleFailed;
    std::string itemAcceptedSFX = "itemAcceptedSFX_string";
    std::string itemRejectedSFX = "itemRejectedSFX_string";
    std::string itemJumpingOutSFX = "itemJumpingOutSFX_string";
    float hoverTimer = 0;  ///< Seconds left of the half-open lid.
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::RecyclingBin;
