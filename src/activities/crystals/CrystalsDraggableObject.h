#pragma once

#include "input/dragging/DraggableObject.h"

class InteractiveObject;
class ParticleSystem;
class Renderer;
struct MaterialValues;

namespace Cindergrove::Scripts::Interactions {

class CrystalSlotActivity;

/// A crystal of one of eight sizes. Along a journey it wobbles by the line and rides in the cart; in the cave it is
/// carried to the wall slot of its size, and there it becomes a key of the kalimba.
class CrystalsDraggableObject : public RewardDraggableObject {
public:
    enum class CrystalSize { One, Two, Three, Four, Five, Six, Seven, Eight, None };
    enum class CrystalState { OnJourney, OnActivityGround, OnActivityWall };

    static void Describe(TypeBuilder<CrystalsDraggableObject>& type);

    CrystalSize Size() const { return size; }

    void DragStarted() override;
    void DragFinished() override;
    void OnContactBegin(const Contact& contact) override;
    void Tapped() override;

    void OnHold() { StartSustainedLoop(); }
    void Shine(float shineDuration);
    void StopShine();
    void Signal();
    void PlaySound(const std::string& name);
    void StartSustainedLoop();
    void StopSustainedLoop();
    void Celebrate(float shineDuration);
    void PlayMusicalNote() { PlaySound(regularNote); }
    void WallSignaling(float shineDuration);
    void PlayWrongPlacementSound() { PlaySound(wrongPlacementSound); }
    /// Ends a signal's punch, so that the next signal may punch again.
    void ResetSignalScale();
    void StartIdleWobble();
    void OnCrystalAddedToContainer();
    void OnCrystalRemovedFromContainer();

    Vec3 DropPosition;
    CrystalState CurrentState = CrystalState::OnJourney;
    std::string wrongPlacementSound = "cgv_sfx_crystal_cave_crystal_wrong_placement";

private:
    void OnStarted() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnPointerDown(Ref<SceneObject>);
    void OnPointerUp(Ref<SceneObject>);
    void PauseCaveTimeout();
    void RestartCaveTimeout();
    void ResetCaveCountdown();
    void TappedOnGround();
    /// "_Contrast" on the renderer's own material.
    void SetShine(float value);
    TimedRoutine ShineCrystal(float duration);
    TimedRoutine ShineCrystalSustained();
    TimedRoutine IdleWobble();
    TimedRoutine SignalPunch();

    Ref<CrystalSlotActivity> crystalSlotActivity;
    float scaleAtCart = 0.8f;
    Ref<InteractiveObject> interactiveObject;
    CrystalSize size = CrystalSize::None;
    Ref<ParticleSystem> signalParticles;
    Ref<Renderer> crystalMeshRenderer;
    std::string sustainedNote;
    std::string regularNote;
    std::string genericTapSound = "cgv_sfx_crystal_cave_crystal_generic_tap";
    std::string signalSound = "cgv_sfx_crystal_cave_crystal_signal";

    RoutineHandle idleWobbleRoutine;
    bool wobbleHeld = false;  ///< Stays set once a drag has stopped the wobble, which then never starts again.
    float startWobbleDelay = 0;
    bool isSustainingNote = false;
    bool isTouching = false;
    bool isSignaling = false;
    float currentTouchTime = 0;
    float timeToLongPress = 0.5f;
    MaterialValues* crystalMaterial = nullptr;  ///< The renderer's own, which lives as long as this.
    RoutineHandle shineRoutine;
    RoutineHandle signalRoutine;  ///< The two punches of a signal.
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::CrystalsDraggableObject;
