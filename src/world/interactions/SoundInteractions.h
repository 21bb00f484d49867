#pragma once

#include "input/interactions/InteractionBase.h"

class JourneySoundController;
class PlaylistController;

/// Plays sounds as the scene starts, on the way out only. It has no trigger of its own.
class Play2DSoundOnStart : public InteractionBase {
public:
    static void Describe(TypeBuilder<Play2DSoundOnStart>& type);

private:
    void OnCreated() override {}
    void OnStarted() override;

    std::vector<std::string> startSoundsList;
};

class ChangeAmbienceInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ChangeAmbienceInteraction>& type);

    void Trigger() override;

private:
    Ref<JourneySoundController> journeySoundController;
    std::string ambienceName;
};

class FadePlaylistToVolumeInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<FadePlaylistToVolumeInteraction>& type);

    void Trigger() override;

private:
    Ref<PlaylistController> playlistController;
    float targetVolume = 0;
    float fadeTime = 0;  ///< Seconds.
};

/// Fires one of the journey's sound events, such as the change of tune where the land changes.
class FireCustomSoundEventInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<FireCustomSoundEventInteraction>& type);

    void Trigger() override;

private:
    Ref<JourneySoundController> journeySoundController;
    std::string customEvent;
};

/// Plays a sound at its object as it starts.
class SFXPlayOnStartInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<SFXPlayOnStartInteraction>& type);

private:
    void OnStarted() override;

    std::string onStartSFX;
};

/// Hushes the music while the engine is inside, as in a tunnel.
class FadeMusicInAreaInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<FadeMusicInAreaInteraction>& type);

private:
    void OnZoneEnter(Collider&) override;
    void OnZoneExit(Collider&) override;

    Ref<JourneySoundController> journeySoundController;
    bool triggerAreaEntered = false;
};
