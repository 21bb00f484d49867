/*
 * Starts sounds, owns them in one list, and each frame moves them on, retires those that ended and
 * feeds the rest to the device. PlayAt and PlayTrack take a variation from a group through Start,
 * which hands it to PlayClip, where sounds join the list. Only PlayAt writes a group name on its
 * sound, and the calls that search by group depend on that name. When a sound ends, its stream
 * moves to the echoes, so that the speakers can finish with it after the sound itself is deleted.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/output/AudioDevice.h"
#include "engine/audio/output/AudioStream.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/SceneLoader.h"

namespace {

constexpr float SoftFadeSeconds = 0.3f;  ///< For loops that begin or end in mid-flow.
constexpr float SilencingSeconds = 0.1f;
constexpr float LongestLagSeconds = 2;  ///< By which the speakers may be behind the frame clock.

}  // namespace

Audio::Audio(SoundOutput output) : device(AudioDevice::Open(output)), random(Random::Source()) {
    SceneLoader::Get().sceneUnloaded.AddListener({this, &Audio::HandleSceneUnloaded});
}

Audio::~Audio() = default;

Ref<PlayingSound> Audio::PlayAt(std::string_view name, Ref<Transform> place, float volume) {
    const AssetRef<SoundGroup> group = name.empty() ? nullptr : LoadAsset<SoundGroup>(std::string(name));
    if (!group) return nullptr;
    if (!place) place = nullptr;  // A place that has gone means flat, too.

    const std::vector<PlayingSound*> others = Playing(name);
    for (PlayingSound* other : others) {
        // A flat loop matches as well, since both places are then null. A loop that is fading out
        // does not count, so a fresh one starts beside it.
        if (group->loop && other->place == place && !other->IsFadingOut()) return other;
    }
    // The list is oldest first, so the front one gives way: with a limit of 3 and three playing,
    // the first of them stops.
    if (!others.empty() && std::ssize(others) >= group->MaxVoices()) others.front()->Stop();

    const Ref<PlayingSound> sound = Start(*group, place);
    if (!sound) return nullptr;
    sound->group = name;
    sound->SetVolume(group->volume * volume);
    return sound;
}

bool Audio::IsPlaying(std::string_view group) const { return !Playing(group).empty(); }

bool Audio::IsPlayingAt(std::string_view group, Ref<Transform> place) const {
    return std::ranges::count(Playing(group), place, &PlayingSound::place) > 0;
}

void Audio::FadeOut(std::string_view group, float seconds) {
    for (PlayingSound* sound : Playing(group)) sound->FadeOut(seconds);
}

void Audio::StopAt(std::string_view group, Ref<Transform> place) {
    for (PlayingSound* sound : Playing(group)) {
        if (sound->place == place) sound->Stop();
    }
}

void Audio::FadeOutAllAt(Ref<Transform> place, float seconds) {
    for (const auto& sound : sounds) {
        // A flat sound has no position. Without that check, a null place would match every flat
        // sound that has a group.
        if (sound->position && sound->place == place && !sound->group.empty()) sound->FadeOut(seconds);
    }
}

void Audio::FireEvent(std::string_view name, Ref<Transform> origin) {
    if (name.empty()) return;
    if (const AssetRef<SoundEvent> event = LoadAsset<SoundEvent>(std::string(name))) event->Fire(origin);
}

Ref<PlayingSound> Audio::PlayClip(AssetRef<AudioClip> clip, const Playback& playback, Ref<Transform> place,
                                  double startSeconds) {
    if (!clip) return nullptr;
    // Looking up the bus here also loads the mixer, which FeedDevice later uses without a null
    // check. An unknown bus is refused now instead of throwing in the middle of a frame.
    if (!playback.bus.empty() && !Guarded(clip.Get(), [&] { Mixer().GetBus(playback.bus); })) return nullptr;
    return sounds.emplace_back(std::make_unique<PlayingSound>(clip, playback, place, startSeconds)).get();
}

Ref<PlayingSound> Audio::PlayTrack(SoundGroup& group) { return Start(group, nullptr); }

AudioMixer& Audio::Mixer() {
    // Loaded on first use. Until then Duck has nothing to do.
    if (!mixer) mixer = RequireAsset<AudioMixer>(MixerName);
    return *mixer;
}

void Audio::SetSuspended(bool isSuspended) {
    if (device) device->SetSuspended(isSuspended);
}

std::string Audio::RecordedWave() const { return device ? device->RecordedWave() : ""; }

// First the time since the last frame passes for what was playing then; then this frame's changes are heard.
void Audio::Update() {
    const float seconds = Time::RealDeltaTime();
    if (device) device->RecordUntil(Time::PreciseRealNow());
    for (const auto& sound : sounds) sound->Advance(seconds);
    RemoveEnded();

    for (const auto& sound : sounds) {
        // A sound started since the last update was not heard during the frame that has just
        // passed, so Advance skips it until this is set. That includes sounds started by the
        // finished listeners in RemoveEnded.
        sound->hasBegun = true;
        sound->Follow();
    }
    Duck(seconds);
    if (device) FeedDevice(seconds);
}

std::vector<PlayingSound*> Audio::Playing(std::string_view group) const {
    std::vector<PlayingSound*> found;
    for (const auto& sound : sounds) {
        // Clips and tracks carry an empty group name, so an empty name must not match them.
        if (sound->IsPlaying() && !group.empty() && sound->group == group) found.push_back(sound.get());
    }
    return found;
}

Ref<PlayingSound> Audio::Start(SoundGroup& group, Ref<Transform> place) {
    const SoundGroup::Take take = group.NextTake(random);
    const Ref<PlayingSound> sound = PlayClip(take.clip, take.playback, place, take.startSeconds);
    // A take that begins partway through its clip fades in instead of entering at full level.
    if (sound && take.startSeconds > 0) sound->FadeIn(SoftFadeSeconds);
    return sound;
}

void Audio::RemoveEnded() {
    // Taken out of the list first, because their listeners may play and stop others.
    std::vector<std::unique_ptr<PlayingSound>> ended;
    for (auto& sound : sounds) {
        if (!sound->IsPlaying()) ended.push_back(std::move(sound));
    }
    // Moving a pointer out leaves null behind, so this removes just the ended sounds and keeps the
    // others in order.
    std::erase(sounds, nullptr);
    for (const auto& sound : ended) {
        Retire(*sound);
        sound->finished.Invoke();
    }
}

void Audio::Retire(PlayingSound& sound) {
    // There is no stream if the sound was never fed to a device or could not be decoded.
    if (!sound.stream) return;
    const bool wasStopped = sound.state == PlayingSound::State::Stopped;
    if (wasStopped) sound.stream->Silence();
    // A stopped sound needs only a moment to fall silent. One that ran out may still have its
    // ending queued, so its stream gets up to 2 seconds, or less if it drains sooner.
    echoes.push_back({std::move(sound.stream), wasStopped ? SilencingSeconds : LongestLagSeconds});
}

void Audio::Duck(float seconds) {
    if (!mixer) return;
    mixer->Duck(seconds, [this](const std::string& bus) {
        // Being in the list is enough to count as sounding, even at zero volume.
        return std::ranges::any_of(sounds, [&](const auto& sound) { return sound->playback.bus == bus; });
    });
}

void Audio::FeedDevice(float seconds) {
    // Expired echoes go before time is taken off, so a frame longer than 0.1 seconds cannot use up
    // a new echo before the device has had a frame to silence it.
    std::erase_if(echoes, [](const Echo& echo) { return echo.secondsLeft <= 0 || echo.stream->IsDrained(); });
    for (Echo& echo : echoes) echo.secondsLeft -= seconds;

    std::vector<const AudioStream*> waiting;
    for (const auto& sound : sounds) {
        const std::string& bus = sound->playback.bus;
        // Sound creates the stream on its first call, so NeedsStart can only be asked afterwards.
        // A flat sound gets no listener, and so neither distance nor pan.
        sound->Sound(bus.empty() ? 1 : mixer->GetBus(bus).Gain(), sound->position ? Listener() : nullptr);
        if (sound->stream && sound->stream->NeedsStart()) waiting.push_back(sound->stream.get());
    }
    // New streams are gathered and started in one call, so that sounds begun in the same frame
    // start together.
    AudioStream::Start(waiting);
}

const Transform* Audio::Listener() {
    // The camera is kept until it is gone or inactive, and only then searched for again. With no
    // camera, positioned sounds play as if flat.
    if (!listener || !listener->GetObject().IsActiveInHierarchy()) {
        const Ref<SceneObject> camera = Scene::FindWithTag("MainCamera");
        listener = camera ? &camera->GetTransform() : nullptr;
    }
    return listener.Get();
}

void Audio::HandleSceneUnloaded(const std::string&) {
    for (const auto& sound : sounds) {
        // Sounds without a group name belong to whoever started them and play on.
        if (sound->playback.loop && !sound->group.empty()) sound->FadeOut(SoftFadeSeconds);
    }
}
