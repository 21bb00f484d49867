#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneComponent.h"

/// A named list of things to do with sounds and playlists. See docs/sound.md.
class SoundEvent final : public Asset {
public:
    struct Step {
        static void Describe(TypeBuilder<Step>& type);

        std::string playlist;  ///< The object whose `PlaylistController` changes to `play`, or stops if that is empty.
        std::string play;      ///< Without a playlist, a group to play.
        std::string stop;      ///< A group to fade out.
        bool positioned = false;
        float fade = 1;  ///< Seconds.
    };

    static void Describe(TypeBuilder<SoundEvent>& type);
    static AssetRef<SoundEvent> Load(const std::string& name);

    void Fire(Ref<Transform> origin) const;

private:
    std::vector<Step> steps;
};
