/*
 * Turns the engine's speed into volume and pitch once a frame and feeds them to two looping
 * sources that it adds itself. Speed goes through the maps to give targets, and SmoothDamp eases
 * the played values towards them. Both loops share the smoothed volume, but the sliding one sounds
 * only while the engine moves and brakes.
 */
#include "trains/character/MovementLoopPlayer.h"

#include "core/utils/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/math/SmoothDamp.h"
#include "trains/movement/TrainMovementController.h"

namespace {

// Acts on a change of state alone, so a running loop is not told to play again each frame.
void KeepPlaying(AudioSource& source, bool shouldPlay) {
    if (shouldPlay != source.IsPlaying()) shouldPlay ? source.Play() : source.Stop();
}

}  // namespace

void MovementLoopPlayer::Map::Describe(TypeBuilder<Map>& type) {
    type.Field("FromMinMax", &Map::FromMinMax);
    type.Field("ToMinMax", &Map::ToMinMax);
}

// With the default volume map, speed 4 is halfway through 0 to 8 and gives 0.75; speed 12 goes
// past the end to 1.25.
float MovementLoopPlayer::Map::RemapValue(float value) const {
    return Utils::RemapValue(value, FromMinMax.x, FromMinMax.y, ToMinMax.x, ToMinMax.y);
}

void MovementLoopPlayer::Describe(TypeBuilder<MovementLoopPlayer>& type) {
    type.Field("aClip", &MovementLoopPlayer::aClip);
    type.Field("slidingLoopClip", &MovementLoopPlayer::slidingLoopClip);
    type.Field("volumeMap", &MovementLoopPlayer::volumeMap);
    type.Field("pitchMap", &MovementLoopPlayer::pitchMap);
    type.Field("pitchClamp", &MovementLoopPlayer::pitchClamp);
    type.Field("smoothing", &MovementLoopPlayer::smoothing);
    type.Property("smoothPitch", &MovementLoopPlayer::smoothPitch);
}

void MovementLoopPlayer::OnStarted() {
    trainMovementController = GetComponent<TrainMovementController>();
    aSource = AddLoop(aClip);
    slidingASource = AddLoop(slidingLoopClip);
    // Run once for its targets, after both sources exist. The smoothed values are then set to
    // those targets and their velocities cleared, so the sound does not swell up from zero.
    OnFrame();
    volumeChangeVelocity = pitchChangeVelocity = 0;
    smoothVolume = targetVolume;
    smoothPitch = targetPitch;
}

Ref<AudioSource> MovementLoopPlayer::AddLoop(const AssetRef<AudioClip>& clip) const {
    return GetObject().AddComponent<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source.bus = "TrainSFX";
        source.loop = true;
        source.positional = true;
    });
}

void MovementLoopPlayer::OnFrame() {
    constexpr float Standstill = 0.01f;
    // Reversing sounds the same as driving forward.
    const float speed = std::abs(trainMovementController->CurrentSpeed);
    targetVolume = volumeMap.RemapValue(speed);
    targetPitch = Clamp(pitchMap.RemapValue(speed), pitchClamp.x, pitchClamp.y);
    smoothVolume = SmoothDamp(smoothVolume, targetVolume, volumeChangeVelocity, smoothing, Time::DeltaTime());
    smoothPitch = SmoothDamp(smoothPitch, targetPitch, pitchChangeVelocity, smoothing, Time::DeltaTime());
    aSource->volume = smoothVolume;
    aSource->pitch = smoothPitch;
    slidingASource->volume = 2 * smoothVolume;
    KeepPlaying(*aSource, speed > Standstill);
    KeepPlaying(*slidingASource, speed > Standstill && trainMovementController->IsBreaking());
}
