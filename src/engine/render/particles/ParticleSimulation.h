#pragma once

#include "engine/render/particles/ParticleSettings.h"

/// In the world's frame, or in the emitter's when the settings say `local`.
struct Particle {
    float Life() const { return age / lifetime; }

    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float heading = 0;  ///< The emitter's yaw at its birth.
    float phase = 0;    ///< Radians; makes it sway out of step with the others.
    Color color;
};

/// Bears, moves and retires particles. It knows neither the scene nor how they are drawn.
class ParticleSimulation {
public:
    /// `settings` outlives it, and may change at any time.
    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    void Seed(std::uint64_t seed) { random = RandomSource(seed); }

    /// Starts a round of emission from its beginning.
    void Start();
    void Stop() { running = false; }
    void Clear() { particles.clear(); }
    void Emit(int count, const Mat4& emitter);
    void Step(float seconds, const Mat4& emitter);

    bool IsRunning() const { return running; }
    std::span<const Particle> Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void Prewarm(const Mat4& emitter);
    void Move(Particle& particle, float seconds, const Mat3& fromWorld) const;
    void EmitSteadily(float seconds, const Mat4& emitter);
    void AdvanceRound(float seconds, const Mat4& emitter);
    Particle Bear(const Mat4& emitter);
    std::size_t Room() const;

    const ParticleSettings& settings;
    RandomSource random;
    std::vector<Particle> particles;  ///< The oldest first.
    bool running = false;
    float time = 0;                    ///< Into the round.
    float owed = 0;                    ///< The fraction of a particle that is due.
    std::optional<Vec3> lastPosition;  ///< The emitter's; none before the first step of a play.
};
