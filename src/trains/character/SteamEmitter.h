#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

class Camera;
class Sprite;
class SpriteRenderer;

/// What the two steam emitters share: a pool of sprites, each with a shadow, that face the camera, rise, grow and fade.
class SteamPuffs : public SceneComponent {
public:
    static void Describe(TypeBuilder<SteamPuffs>& type);

    float emissionRate = 10;  ///< Puffs a second; 0 pauses.

protected:
    explicit SteamPuffs(int frontSortingOrder) : frontSortingOrder(frontSortingOrder) {}

    float shadowYOffset = -0.1f;

private:
    struct Puff {
        Ref<SpriteRenderer> front;
        Ref<SpriteRenderer> shadow;
        float targetScale = 0;
        Vec3 endPoint;
    };

    /// In the emitter's frame, as is `point`.
    virtual Vec3 RiseDirection() const = 0;
    virtual void Place(Transform& front, Transform& shadow, Vec3 point) const = 0;

    void OnCreated() override;
    void OnFrame() override;
    Ref<SpriteRenderer> AddSprite(const AssetRef<Sprite>& picture, Color color, int sortingOrder) const;
    void Emit();
    void Animate(Puff& puff, float progress) const;

    AssetRef<Sprite> spriteFront;
    AssetRef<Sprite> spriteShadow;
    Color steamColor = Color::White;
    Color shadowColor{0.5f, 0.5f, 0.5f, 1};
    int maxParticles = 20;
    float lifeDuration = 1;
    float minScale = 0.5f;
    float maxScale = 2;
    float shootHeight = 1.5f;
    float spreadRadius = 0.5f;
    Vec3 blowForce;  ///< How far a puff's end point drifts in a second.
    AnimationCurve scaleChangeCurve;

    int frontSortingOrder;
    std::vector<Ref<SpriteRenderer>> steamParticlesFronts;
    std::vector<Ref<SpriteRenderer>> steamParticlesShadows;
    std::size_t pointer = 0;  ///< Of the latest puff.
    float time = 0;
    Ref<Camera> mainCamera;
};

/// Steam that stays at its emitter's depth in the scene, with the shadows just behind.
class SteamEmitter : public SteamPuffs {
public:
    SteamEmitter() : SteamPuffs(0) {}

private:
    Vec3 RiseDirection() const override { return Axis::Up; }
    void Place(Transform& front, Transform& shadow, Vec3 point) const override;
};

/// Steam that spreads in all three directions, with the shadows sorted behind.
class SteamShapeEmitter : public SteamPuffs {
public:
    SteamShapeEmitter() : SteamPuffs(1) {}

private:
    Vec3 RiseDirection() const override { return GetTransform().Up(); }
    void Place(Transform& front, Transform& shadow, Vec3 point) const override;
};
