#pragma once

#include "core/EventSlot.h"
#include "input/interactions/InteractionBase.h"

class JourneyController;
class ParticleSystem;
class PlaylistController;
class Renderer;

/// Those of the crystal's children, when the scene names none.
void FindCrystalRenderers(SceneComponent& owner, std::vector<Ref<Renderer>>& renderers);
/// Its glow, `"_Contrast"`, from 0 to 1.
void ShowCrystalLight(const std::vector<Ref<Renderer>>& renderers, float value);

/// A crystal that switches one stem of the music mixer on and off, glowing while its stem plays.
class TapComplexCrystalObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<TapComplexCrystalObjectInteraction>& type);

    void Activate(bool active);
    void Trigger() override;

    IEventRegister<Ref<Transform>>& TapFinished() { return tapFinished; }
    bool CrystalActive() const { return crystalActive; }

private:
    void OnStarted() override;

    std::vector<Ref<Renderer>> crystalMeshRendererList;
    Ref<ParticleSystem> glitterPS;
    std::string activateSound;
    std::string deactivateSound;
    Ref<PlaylistController> playlistController;
    EventSlot<Ref<Transform>> tapFinished;
    bool crystalActive = false;
};

/// A crystal that lights up a little more at each tap, with a chime that rises with its light, and then fades.
class TapSimpleCrystalObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<TapSimpleCrystalObjectInteraction>& type);

    void Trigger() override;
    void SpecialTrigger();
    void PlaySoundForCurrentLight();
    /// Shows the value at once, without the routine.
    void SetCurrentLightValue(float value);

private:
    void OnStarted() override;
    void FinishTap();
    TimedRoutine LightweightLightUpRoutine();
    void FadeStep();

    std::vector<Ref<Renderer>> crystalMeshRendererList;
    Ref<ParticleSystem> glitterPS;
    Ref<JourneyController> journeyController;
    std::string tapSoundStage1;
    std::string tapSoundStage2;
    std::string tapSoundStage3;
    std::string tapSoundStage4;
    bool lightAnimating = false;
    bool lightningUp = false;
    float currentLightValue = 0;
    float targetLightValue = 0;
    int updateTicker = 0;
    RoutineHandle lightUpRoutine;
};
