/*
 * Reads a list of steps from JSON and carries them out in order within one call of Fire. Each step
 * asks for a fade-out, then either plays a group or, if it names a playlist, changes or stops that
 * playlist.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/assets/ContentFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/scene/Scene.h"

namespace {

Ref<PlaylistController> FindPlaylist(const std::string& name) {
    for (Ref<PlaylistController> playlist : Scene::FindComponents<PlaylistController>()) {
        // The first match wins if several objects share the name.
        if (playlist->Name() == name) return playlist;
    }
    return nullptr;
}

/// A scene needs a playlist of its own only if it wants to refer to it.
void ChangePlaylist(const SoundEvent::Step& step) {
    Ref<PlaylistController> playlist = FindPlaylist(step.playlist);
    if (step.play.empty()) {
        // A playlist that does not exist is not created just to be stopped.
        if (playlist) playlist->Stop(step.fade);
        return;
    }
    // Nothing plays on a new controller, so its first track comes in at once, whatever `fade`
    // says.
    if (!playlist) playlist = SceneObject::Create(step.playlist).AddComponent<PlaylistController>();
    playlist->ChangeTo(step.play, step.fade);
}

}  // namespace

void SoundEvent::Step::Describe(TypeBuilder<Step>& type) {
    type.Field("playlist", &Step::playlist);
    type.Field("play", &Step::play);
    type.Field("stop", &Step::stop);
    type.Field("positioned", &Step::positioned);
    type.Field("fade", &Step::fade);
}

void SoundEvent::Describe(TypeBuilder<SoundEvent>& type) { type.Field("steps", &SoundEvent::steps); }

AssetRef<SoundEvent> SoundEvent::Load(const std::string& name) {
    const auto event = MakeAsset<SoundEvent>();
    TypeOf<SoundEvent>().ReadFields(*event, ContentFiles::Get().ReadJson("sound/events/" + name + ".json"));
    return event;
}

void SoundEvent::Fire(Ref<Transform> origin) const {
    for (const Step& step : steps) {
        // Asked for before the step plays anything, so that a step may stop and play the same
        // group.
        Audio::Get().FadeOut(step.stop, step.fade);
        if (step.playlist.empty()) {
            Audio::Get().PlayAt(step.play, step.positioned ? origin : nullptr);
        } else {
            ChangePlaylist(step);
        }
    }
}
