/*
 * Makes a copy of the emote's template above a character on request, and turns it towards the main
 * camera.
 */
#include "world/voices/ParticleEmotes.h"

#include "engine/render/Camera.h"

void ParticleEmoteData::Describe(TypeBuilder<ParticleEmoteData>& type) {
    type.Field("musicalEmoteTemplate", &ParticleEmoteData::musicalEmoteTemplate);
    type.Field("offset", &ParticleEmoteData::offset);
}

void ParticleEmotes::Describe(TypeBuilder<ParticleEmotes>& type) {
    type.Field("ShouldEmmit", &ParticleEmotes::ShouldEmmit);
    type.Field("spawnPosition", &ParticleEmotes::spawnPosition);
    type.Field("musicalEmote", &ParticleEmotes::musicalEmote);
    type.Operation("EmitMusicalEmote", &ParticleEmotes::EmitMusicalEmote);
}

void ParticleEmotes::EmitMusicalEmote() {
    if (!ShouldEmmit) return;
    // The offset is added in world axes, so the character's rotation does not turn it: (5, 1, 3)
    // with an offset of (0, 2, 0) gives (5, 3, 3).
    const Vec3 position = spawnPosition->Position() + musicalEmote.offset;
    const Ref<SceneObject> emote = Instantiate(musicalEmote.musicalEmoteTemplate, position, Quat{});
    emote->GetTransform().LookAt(Camera::Main()->GetTransform().Position());
}
