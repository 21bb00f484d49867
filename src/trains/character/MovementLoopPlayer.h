/*
 * Keeps the scene's settings apart from the state that runs from frame to frame: clips, maps and
 * smoothing come first, then the two sources with a target, a smoothed value and a velocity for
 * volume and for pitch.
 */
#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneComponent.h"

class AudioClip;
class AudioSource;
class TrainMovementController;

/// An engine's running sound, which swells and quickens with its speed, and the slide of its brakes.
class MovementLoopPlayer : public SceneComponent {
public:
    struct Map {
        static void Describe(TypeBuilder<Map>& type);
        /// Not clamped.
        float RemapValue(float value) const;

        Vec2 FromMinMax{0, 1};
        Vec2 ToMinMax{0, 1};
    };

    static void Describe(TypeBuilder<MovementLoopPlayer>& type);

private:
    void OnStarted() override;
    void OnFrame() override;
    Ref<AudioSource> AddLoop(const AssetRef<AudioClip>& clip) const;

    AssetRef<AudioClip> aClip;
    AssetRef<AudioClip> slidingLoopClip;
    // Even a slow engine plays at half volume; silence at a standstill comes from stopping the
    // sources.
    Map volumeMap{{0, 8}, {0.5f, 1}};
    Map pitchMap{{0, 8}, {0, 1}};
    // The default map reaches 1.5 at speed 12, so the upper bound matters only beyond that.
    Vec2 pitchClamp{0, 1.5f};
    float smoothing = 0.1f;

    Ref<TrainMovementController> trainMovementController;
    Ref<AudioSource> aSource;
    Ref<AudioSource> slidingASource;
    float targetVolume = 0;
    float targetPitch = 0;
    float smoothVolume = 0;
    float smoothPitch = 0;
    // SmoothDamp's own state, which has to survive between frames for the easing to stay smooth.
    float volumeChangeVelocity = 0;
    float pitchChangeVelocity = 0;
};
