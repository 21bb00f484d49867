#pragma once

#include "engine/assets/Asset.h"
#include "trains/controls/SteamGauge.h"

class AudioClip;
class AudioSource;
class Image;
class InputHandler;
class PointerEvent;

/// The driving panel: go, horn, stop and turn, and a bar of steam pressure. It rattles at high speed, whistles flat
/// out down a hill, and makes go glow when it has been left alone for a while.
class TrainControlUI : public SteamGauge {
public:
    static void Describe(TypeBuilder<TrainControlUI>& type);

    TrainControlUI() : SteamGauge(15) {}

    // Scenes wire go's down and up to these.
    void HandlePressed() { isPressed = true; }
    void HandleReleased();

private:
    void OnStarted() override;
    void OnFrame() override;

    void ListenToButtons();
    void GoPressed(PointerEvent&);
    void GoReleased(PointerEvent&);
    void HornPressed(PointerEvent&);
    void HornReleased(PointerEvent&) { Play(hornButtonClip_Released); }
    void StopPressed(PointerEvent&);
    void StopReleased(PointerEvent&);
    void TurnPressed(PointerEvent&) { Play(turnButtonClip_Pressed); }
    void TurnClicked(PointerEvent&);
    void Play(AssetRef<AudioClip> clip, float volume = 1) const;

    void ShowPressure();
    void Rattle();
    void ShakeWhistle() const;
    TimedRoutine Whistle();
    TimedRoutine RemindOfGreenButton();
    void LightGreenButton(bool isLit) const;

    Ref<InputHandler> goButtonInputHandler;
    Ref<InputHandler> hornButtonInputHandler;
    Ref<InputHandler> stopButtonInputHandler;
    Ref<InputHandler> turnAroundInputHandler;
    Ref<Image> pressureBarImage;
    Ref<SceneObject> whistleGO;  ///< It pops up, and its first child shakes.
    Ref<SceneObject> litUpGreenButton;
    Ref<AudioSource> allShakingLoopSource;
    Ref<AudioSource> oneShotsAudioSource;

    std::vector<AssetRef<AudioClip>> chugClips;
    AssetRef<AudioClip> goButtonClip_Released;
    AssetRef<AudioClip> goButtonLightOnClip;
    AssetRef<AudioClip> goButtonLightOffClip;
    AssetRef<AudioClip> hornButtonClip_Pressed;
    AssetRef<AudioClip> hornButtonClip_Released;
    AssetRef<AudioClip> breakButtonClip_Pressed;
    AssetRef<AudioClip> breakButtonClip_Released;
    AssetRef<AudioClip> turnButtonClip_Pressed;
    AssetRef<AudioClip> turnAroundClip_Left;
    AssetRef<AudioClip> turnAroundClip_Right;
    AssetRef<AudioClip> maxSpeedWhistleClip;

    Ref<RectTransform> whistleRect;
    Ref<RectTransform> whistleShakeChildRect;
    float normalizedCurrentSpeed = 0;
    float barDisplayPressure = 0;  ///< Goes past 1, though the bar does not.
    bool whistleActive = false;
    int turnCount = 0;
    float lastGoButtonInteractionTime = 0;
};
