/*
 * Declares the component that places a musical emote near a character, with the template and
 * offset it uses.
 */
#pragma once

#include "engine/scene/loading/ObjectTemplate.h"

namespace Cindergrove::Characters {

struct ParticleEmoteData {
    static void Describe(TypeBuilder<ParticleEmoteData>& type);

    AssetRef<ObjectTemplate> musicalEmoteTemplate;
    Vec3 offset;  ///< In world space.
};

/// Lets musical notes rise over a character.
class ParticleEmotes : public SceneComponent {
public:
    static void Describe(TypeBuilder<ParticleEmotes>& type);

    void EmitMusicalEmote();

    // While this is false, EmitMusicalEmote returns before it makes anything. It is public, so
    // other code can switch it.
    bool ShouldEmmit = true;

private:
    Ref<Transform> spawnPosition;
    ParticleEmoteData musicalEmote;
};

}  // namespace Cindergrove::Characters

using Cindergrove::Characters::ParticleEmoteData;
using Cindergrove::Characters::ParticleEmotes;
