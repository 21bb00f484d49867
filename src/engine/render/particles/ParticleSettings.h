#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/resources/Mesh.h"

/// A number drawn afresh for each particle. In data: `2` or `[1, 3]`.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Draw(RandomSource& random) const { return random.Range(min, max); }

    float min;
    float max;
};

template <>
struct Codec<FloatRange> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, FloatRange& into, const ReadContext&) {
        const Vec2 ends = from.IsNumber() ? Vec2(from.AsFloat()) : Vec2(from.AsNumbers(2, 2).values);
        into = {ends.x, ends.y};
    }
    static Value Write(FloatRange from) { return Vec2(from.min, from.max); }
};

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0;
    FloatRange count;
    int cycles = 1;
    float interval = 0.1f;
};

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    Cone,        ///< From a level disc of `radius`, upwards within `angle`.
    Sphere,      ///< From inside `radius`, outwards.
    Hemisphere,  ///< The upper half of that.
    Circle,      ///< From a level ring of `radius`, outwards.
    Box,         ///< From inside `box`, upwards.
    Mesh,        ///< From the surface of `shapeMesh`, along its normals.
};

/// Times are seconds. The curves run over a particle's life, from 0 to 1; an empty one changes nothing.
struct ParticleSettings {
    float duration = 1;  ///< Of one round of emission.
    bool looping = false;
    float prewarm = 0;  ///< How long it seems to have been running when it starts.
    bool emissionEnabled = true;
    float rate = 0;             ///< Particles a second.
    float ratePerDistance = 0;  ///< Particles for each unit that the emitter moves.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    AssetRef<Mesh> shapeMesh;

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    FloatRange size = 0.3f;
    FloatRange rotation;  ///< Degrees.
    FloatRange spin;      ///< Degrees a second.
    Color startColor = Color::White;
    std::vector<Color> colors;  ///< One is picked, and multiplies `startColor`.

    bool local = false;  ///< Living particles move with the emitter.
    float gravity = 0;   ///< Units a second squared, downwards.
    float drag = 0;      ///< Speed falls to about a third in 1 / drag seconds.
    Vec3 wind;           ///< A steady drift.
    float flutter = 0;   ///< The speed of a side-to-side sway.

    AnimationCurve sizeOverLife;
    AnimationCurve alphaOverLife;
    std::vector<Color> colorOverLife;  ///< Evenly spaced.
};
