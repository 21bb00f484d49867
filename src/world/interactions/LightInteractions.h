#pragma once

#include "engine/assets/Asset.h"
#include "input/interactions/InteractionBase.h"

class AudioClip;
class AudioSource;
class Material;
class Renderer;
class SpriteRenderer;

/// A speech bubble that pops up with a voice, and fades away again.
class ChatBubbleObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ChatBubbleObjectInteraction>& type);

    void Trigger() override;

private:
    TimedRoutine ShowBubble();

    Ref<SpriteRenderer> lightSR;
    AssetRef<AudioClip> voiceLineSound;
    Ref<AudioSource> audioSource;
    bool animating = false;
};

/// A lamp that a touch switches on, and the next off again.
class LightUpLampLightObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<LightUpLampLightObjectInteraction>& type);

    void Trigger() override;

private:
    Ref<SpriteRenderer> lightSR;  ///< The glow, if any.
    std::string clickSoundString = "cgv_winter_pack_ice_cave_sfx_lights_onoff";
    bool turnedOn = false;
    Ref<Renderer> lightMeshRenderer;  ///< The bulb, if any, which takes one of the two materials.
    AssetRef<Material> lightOnMaterial;
    AssetRef<Material> lightOffMaterial;
};

/// A glow that flares up at a touch, and dies down slowly.
class LightUpObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<LightUpObjectInteraction>& type);

    void Trigger() override;

private:
    TimedRoutine Flare();

    Ref<SpriteRenderer> lightSR;
    AssetRef<AudioClip> clickedSound;
    Ref<AudioSource> audioSource;
    bool animating = false;
};
