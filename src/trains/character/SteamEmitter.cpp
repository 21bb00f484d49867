/*
 * Recycles a fixed pool of hidden sprite pairs as puffs of steam. OnCreated fills the pool,
 * OnFrame works out how many puffs are due, and Emit takes the next pair in turn, shows it and
 * starts a routine that calls Animate until the pair is hidden again. Animate sets size and colour
 * for both emitters and leaves positioning to the virtual Place.
 */
#include "trains/character/SteamEmitter.h"

#include "core/utils/Utils.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"

void SteamPuffs::Describe(TypeBuilder<SteamPuffs>& type) {
    type.Field("spriteFront", &SteamPuffs::spriteFront);
    type.Field("spriteShadow", &SteamPuffs::spriteShadow);
    type.Field("steamColor", &SteamPuffs::steamColor);
    type.Field("shadowColor", &SteamPuffs::shadowColor);
    type.Field("shadowYOffset", &SteamPuffs::shadowYOffset);
    type.Field("emissionRate", &SteamPuffs::emissionRate);
    type.Field("maxParticles", &SteamPuffs::maxParticles);
    type.Field("lifeDuration", &SteamPuffs::lifeDuration);
    type.Field("minScale", &SteamPuffs::minScale);
    type.Field("maxScale", &SteamPuffs::maxScale);
    type.Field("shootHeight", &SteamPuffs::shootHeight);
    type.Field("spreadRadius", &SteamPuffs::spreadRadius);
    type.Field("blowForce", &SteamPuffs::blowForce);
    type.Field("scaleChangeCurve", &SteamPuffs::scaleChangeCurve);
}

void SteamPuffs::OnCreated() {
    // The pool is sized here once, so changing maxParticles later adds no sprites.
    for (int i = 0; i < maxParticles; ++i) {
        steamParticlesFronts.push_back(AddSprite(spriteFront, steamColor, frontSortingOrder));
        steamParticlesShadows.push_back(AddSprite(spriteShadow, shadowColor, 0));
    }
    mainCamera = Camera::Main();
}

Ref<SpriteRenderer> SteamPuffs::AddSprite(const AssetRef<Sprite>& picture, Color color, int sortingOrder) const {
    const auto renderer = SceneObject::Create("", GetTransform()).AddComponent<SpriteRenderer>();
    renderer->sprite = picture;
    renderer->SetColor(color);
    renderer->SetSortingOrder(sortingOrder);
    renderer->SetEnabled(false);
    return renderer;
}

void SteamPuffs::OnFrame() {
    // Guards the division by emissionRate and the modulo by pool size in Emit. Clearing the time
    // keeps a backlog of puffs from bursting out when emission resumes.
    if (emissionRate <= 0 || steamParticlesFronts.empty()) {
        time = 0;
        return;
    }
    const float interval = 1 / emissionRate;
    // A long frame emits several: at 10 a second, 0.25 s gives two puffs and carries 0.05 s over.
    for (time += Time::DeltaTime(); time > interval; time -= interval) Emit();
}

void SteamPuffs::Emit() {
    // With the defaults, a pair comes round again after 20 / 10 = 2 seconds, when its 1 second of
    // life is over.
    pointer = (pointer + 1) % steamParticlesFronts.size();
    const float smallness = Random::Value();
    Puff puff{steamParticlesFronts[pointer], steamParticlesShadows[pointer],
              Lerp(maxScale, minScale, smallness * smallness),
              RiseDirection() * shootHeight + Random::OnUnitSphere() * spreadRadius};
    const auto show = [puff](bool isShown) {
        puff.front->SetEnabled(isShown);
        puff.shadow->SetEnabled(isShown);
    };
    show(true);
    // The routine owns its copy of the puff, so the drift that Animate adds to endPoint carries
    // over to the next call.
    StartRoutine(Utils::DoActionForDuration(
        lifeDuration, [this, puff](float progress) mutable { Animate(puff, progress); }, [show] { show(false); }));
}

void SteamPuffs::Animate(Puff& puff, float progress) const {
    constexpr float StartShare = 0.2f, FadeFrom = 0.75f;
    puff.endPoint += blowForce * Time::DeltaTime();
    // Rises fast, then eases out: halfway through its life a puff has covered 1 - 0.0625, about
    // 94%, of the way.
    const float rise = 1 - std::pow(progress - 1, 4.0f);
    Place(puff.front->GetTransform(), puff.shadow->GetTransform(), puff.endPoint * rise);

    const float scale = Lerp(StartShare * minScale, puff.targetScale, scaleChangeCurve.Evaluate(progress));
    for (const Ref<SpriteRenderer>& sprite : {puff.front, puff.shadow}) {
        sprite->GetTransform().SetLocalScale(Vec3(scale));
        if (mainCamera) sprite->GetTransform().SetRotation(mainCamera->GetTransform().Rotation());
    }
    // The front starts to fade at three quarters of its life and is half gone at 0.875; the
    // shadow, on a cube, has by then lost about two thirds.
    puff.front->SetColor(Lerp(steamColor, steamColor.WithAlpha(0), InverseLerp(FadeFrom, 1, progress)));
    puff.shadow->SetColor(Lerp(shadowColor, shadowColor.WithAlpha(0), progress * progress * progress));
}

void SteamEmitter::Place(Transform& front, Transform& shadow, Vec3 point) const {
    constexpr float ShadowDepth = 0.25f;
    // Depth is overwritten after the transform, so a tilted emitter cannot push puffs nearer or
    // farther.
    const Vec3 place = Utils::With(GetTransform().TransformPoint(point), {.z = GetTransform().Position().z});
    front.SetPosition(place);
    shadow.SetPosition(place + Vec3(0, shadowYOffset, ShadowDepth));
}

void SteamShapeEmitter::Place(Transform& front, Transform& shadow, Vec3 point) const {
    // Both get the same local depth, so the front's sorting order of 1 against the shadow's 0 puts
    // it on top.
    front.SetLocalPosition(point);
    shadow.SetLocalPosition(point + Vec3(0, shadowYOffset, 0));
}
