/*
 * Accepts or refuses a dropped crystal and reports both outcomes to the activity. An accepted
 * crystal is recorded, fixed to the attach point and locked; a refused one jumps back to its
 * DropPosition. Signal is the separate hint path, guarded by isSignaling so that punches don't
 * overlap.
 */
#include "activities/crystals/CrystalSlot.h"

#include "activities/crystals/CrystalSlotActivity.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void CrystalSlot::Describe(TypeBuilder<CrystalSlot>& type) {
    type.Inject(&CrystalSlot::crystalSlotActivity);
    type.Field("signalParticles", &CrystalSlot::signalParticles);
    type.Field("crystalSlotMesh", &CrystalSlot::crystalSlotMesh);
    type.Field("slotSize", &CrystalSlot::slotSize);
    type.Field("attachPoint", &CrystalSlot::attachPoint);
    type.Property("crystalInSlot", &CrystalSlot::crystalInSlot);
    type.Property("isSignaling", &CrystalSlot::isSignaling);
    type.Operation("Signal", &CrystalSlot::Signal);
}

void CrystalSlot::OnStarted() {
    if (!signalParticles) return;
    signalParticles->Stop();
    // Stop ends the emission; Clear removes the sparkles already out.
    signalParticles->Clear();
}

bool CrystalSlot::ItemReceived(Ref<DraggableObject> item, float /*jumpDuration*/) {
    const Ref<CrystalsDraggableObject> crystal = item.As<CrystalsDraggableObject>();
    if (!crystal) return false;
    if (crystalInSlot || crystal->Size() != slotSize) {
        ReturnItemToInitPos(*crystal);
        return false;
    }
    // Recorded first: AttachCrystalToSlot uses it, and the activity it calls asks the slots
    // whether the wall is full.
    crystalInSlot = crystal;
    AttachCrystalToSlot();
    return true;
}

void CrystalSlot::ReturnItemToInitPos(CrystalsDraggableObject& crystal) {
    crystalSlotActivity->OnWrongSlot();
    crystal.PlayWrongPlacementSound();
    Tweens::Jump(crystal.GetTransform(), crystal.DropPosition, 2, 1, 0.5f);
}

void CrystalSlot::AttachCrystalToSlot() {
    crystalSlotActivity->OnCrystalAttachedToSlot();
    Transform& crystal = crystalInSlot->GetTransform();
    // A drop or return jump still running would go on moving the crystal after it is placed.
    Tweens::Kill(crystal);
    crystal.SetParent(attachPoint);
    crystal.SetLocalPosition({});
    crystal.SetRotation({});
    crystal.SetLocalScale(Vec3(1));
    crystalInSlot->CurrentState = CrystalsDraggableObject::CrystalState::OnActivityWall;
    crystalInSlot->CanBeDragged = false;
    crystalInSlot->Celebrate(1);
    crystalInSlot->AddContainer(this);
}

// Frees whatever the slot holds, without looking at the item passed, and also reports success for
// an empty slot.
bool CrystalSlot::RemoveItem(Ref<DraggableObject> /*item*/) {
    if (!crystalInSlot) return true;
    crystalInSlot->GetTransform().SetParent(nullptr);
    crystalInSlot->CurrentState = CrystalsDraggableObject::CrystalState::OnActivityGround;
    crystalInSlot = nullptr;
    return true;
}

void CrystalSlot::Signal() {
    if (signalParticles) signalParticles->Play();
    crystalSlotActivity->ResetTimeout();
    if (isSignaling) return;
    isSignaling = true;
    StartRoutine(SignalPunch());
}

TimedRoutine CrystalSlot::SignalPunch() {
    constexpr float PunchSeconds = 0.4f;
    for (int punch = 0; punch < 2; ++punch) {
        Tweens::PunchScale(*crystalSlotMesh, Vec3(0.2f), PunchSeconds, 3, 0);
        // The wait matches the punch, so the second starts from the resting scale; the pair lasts
        // 0.8 seconds.
        co_await Seconds(PunchSeconds);
    }
    isSignaling = false;
}
