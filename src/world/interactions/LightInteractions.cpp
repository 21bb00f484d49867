/*
 * Switches lights and bubbles at a touch, either as a timed show or as a plain toggle. The timed
 * ones start a routine that fades a sprite's alpha in and out, and ignore touches until it has
 * ended. The toggle has no such lock: every touch flips it, and both events fire within the call.
 */
#include "world/interactions/LightInteractions.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

// Fades from whatever alpha the renderer has now. The renderer is held by reference, so it must
// outlive the tween.
Tween FadeAlpha(Renderer& renderer, float to, float seconds) {
    return Tweens::To(
        renderer, [&renderer] { return renderer.GetColor().a; },
        [&renderer](float alpha) {
            // The colour is read afresh at each step and only its alpha replaced, so a tint
            // changed during the fade survives.
            Color color = renderer.GetColor();
            color.a = alpha;
            renderer.SetColor(color);
        },
        to, seconds);
}

}  // namespace

void ChatBubbleObjectInteraction::Describe(TypeBuilder<ChatBubbleObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("lightSR", &ChatBubbleObjectInteraction::lightSR);
    type.Field("voiceLineSound", &ChatBubbleObjectInteraction::voiceLineSound);
    type.Field("audioSource", &ChatBubbleObjectInteraction::audioSource);
    type.Property("animating", &ChatBubbleObjectInteraction::animating);
}

void ChatBubbleObjectInteraction::Trigger() {
    if (std::exchange(animating, true)) return;
    started.Trigger();
    StartRoutine(ShowBubble());
}

// The pop runs inside the shown second: alpha is full from 0.2 s, begins to fall at 1 s, and the
// bubble is switched off at 2 s.
TimedRoutine ChatBubbleObjectInteraction::ShowBubble() {
    constexpr float PopSeconds = 0.2f;
    constexpr float ShownSeconds = 1;
    constexpr float FadeSeconds = 1;
    lightSR->GetObject().SetActive(true);
    FadeAlpha(*lightSR, 1, PopSeconds);
    audioSource->PlayOneShot(voiceLineSound);
    co_await Seconds(ShownSeconds);
    FadeAlpha(*lightSR, 0, FadeSeconds);
    // As long as the fade, so the bubble is not switched off while still visible.
    co_await Seconds(FadeSeconds);
    lightSR->GetObject().SetActive(false);
    finished.Trigger();
    // Cleared after finished fires, so a listener that triggers the bubble again from that event
    // is ignored.
    animating = false;
}

void LightUpLampLightObjectInteraction::Describe(TypeBuilder<LightUpLampLightObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("lightSR", &LightUpLampLightObjectInteraction::lightSR);
    type.Field("clickSoundString", &LightUpLampLightObjectInteraction::clickSoundString);
    type.Field("turnedOn", &LightUpLampLightObjectInteraction::turnedOn);
    type.Field("lightMeshRenderer", &LightUpLampLightObjectInteraction::lightMeshRenderer);
    type.Field("lightOnMaterial", &LightUpLampLightObjectInteraction::lightOnMaterial);
    type.Field("lightOffMaterial", &LightUpLampLightObjectInteraction::lightOffMaterial);
}

void LightUpLampLightObjectInteraction::Trigger() {
    started.Trigger();
    // The starting value comes from the scene, and nothing here applies it before the first touch,
    // so glow and material should be set up to match it.
    turnedOn = !turnedOn;
    if (lightSR) lightSR->GetObject().SetActive(turnedOn);
    const AssetRef<Material>& picked = turnedOn ? lightOnMaterial : lightOffMaterial;
    // Without a material for the new state, the bulb keeps the one it has.
    if (lightMeshRenderer && picked) lightMeshRenderer->SetMaterial(picked);
    if (!clickSoundString.empty()) Audio::Get().PlayAt(clickSoundString, GetTransform());
    finished.Trigger();
}

void LightUpObjectInteraction::Describe(TypeBuilder<LightUpObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("lightSR", &LightUpObjectInteraction::lightSR);
    type.Field("clickedSound", &LightUpObjectInteraction::clickedSound);
    type.Field("audioSource", &LightUpObjectInteraction::audioSource);
    type.Property("animating", &LightUpObjectInteraction::animating);
}

void LightUpObjectInteraction::Trigger() {
    if (std::exchange(animating, true)) return;
    started.Trigger();
    StartRoutine(Flare());
}

TimedRoutine LightUpObjectInteraction::Flare() {
    constexpr float FlareSeconds = 0.5f;
    constexpr float DimSeconds = 2;
    FadeAlpha(*lightSR, 1, FlareSeconds);
    audioSource->PlayOneShot(clickedSound);
    // Each wait is as long as its fade, so the two fades do not work on the alpha together. The
    // whole flare locks out touches for 2.5 s. The glow's object is not switched on here, so it
    // has to be active already.
    co_await Seconds(FlareSeconds);
    FadeAlpha(*lightSR, 0, DimSeconds);
    co_await Seconds(DimSeconds);
    finished.Trigger();
    animating = false;
}
