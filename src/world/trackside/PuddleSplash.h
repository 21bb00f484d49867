#pragma once

#include "core/data/CharacterData.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

class Image;
class JourneyController;
class JourneyExpressionController;
class ParticleSystem;
class RectTransform;
class Sprite;

/// A puddle on the line. Driven through fast, it splashes, and a splat of mud covers the screen for a moment.
class PuddleSplash : public SceneComponent {
public:
    static void Describe(TypeBuilder<PuddleSplash>& type);

    /// The splat, even while another is showing.
    void ShowSplat();
    /// Small below 13, medium above it and large from 15: at exactly 13, none.
    std::string_view SplashSoundFor(float speed) const;

private:
    void OnCreated() override;
    void OnZoneEnter(Collider&) override;
    void PlaySplashSound(float speed) const;
    TimedRoutine Splat();

    Ref<JourneyController> journeyController;
    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<SceneObject> parentObject;  ///< The overlay, on the journey's canvas.
    Ref<RectTransform> imageRect;
    Ref<Image> image;
    std::vector<AssetRef<Sprite>> splatTextures;
    Color splatColor = Color::White;
    std::vector<Ref<ParticleSystem>> splashParticles;
    AssetRef<Trait> doesntLikeSpeed;
    bool hasSetted = false;  ///< While a splat shows.
    std::string smallSplash = "cgv_sfx_j2_small_splash";
    std::string mediumSplash = "cgv_sfx_j2_medium_splash";
    std::string largeSplash = "cgv_sfx_j2_large_splash";
};
