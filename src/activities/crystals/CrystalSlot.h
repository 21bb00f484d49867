#pragma once

#include "activities/crystals/CrystalsDraggableObject.h"

namespace Cindergrove::Scripts::Interactions {

/// A hollow in the cave's wall that takes the one crystal of its size, and sends any other back to the floor.
class CrystalSlot : public SceneComponent, public IContainer {
public:
    static void Describe(TypeBuilder<CrystalSlot>& type);

    using CrystalSize = CrystalsDraggableObject::CrystalSize;

    bool ItemReceived(Ref<DraggableObject> item, float jumpDuration) override;
    bool RemoveItem(Ref<DraggableObject> item) override;
    bool IsValid() const override { return true; }

    /// A hint: sparkles, and a double punch.
    void Signal();

    CrystalSize SlotSize() const { return slotSize; }
    Ref<CrystalsDraggableObject> CrystalInSlot() const { return crystalInSlot; }
    bool HasCrystal() const { return static_cast<bool>(crystalInSlot); }

private:
    void OnStarted() override;
    void AttachCrystalToSlot();
    void ReturnItemToInitPos(CrystalsDraggableObject& crystal);
    TimedRoutine SignalPunch();

    Ref<CrystalSlotActivity> crystalSlotActivity;
    Ref<ParticleSystem> signalParticles;
    Ref<Transform> crystalSlotMesh;
    CrystalSize slotSize = CrystalSize::None;
    Ref<CrystalsDraggableObject> crystalInSlot;
    Ref<Transform> attachPoint;
    bool isSignaling = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::CrystalSlot;
