#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSimulation.h"
#include "engine/render/resources/Model.h"

struct Placement;
struct Viewpoint;

enum class ParticleFacing {
    Camera,
    Ground,    ///< Level, and heading as the emitter was: footprints and ripples.
    Tumbling,  ///< Each turns about an axis of its own: leaves and confetti.
};

/// Emits and draws particles: small pictures, or copies of a model. Its settings may be changed at any time.
/// `Play`, `Stop` and `Clear` also reach the systems on the objects below its own.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts a round of emission afresh; a looping system that is emitting just carries on.
    void Play();
    /// Living particles last out their lives.
    void Stop();
    void Clear();
    /// At once, whether or not it is playing.
    void Emit(int count);

    /// Replaces the first burst with a single one at the start of the round.
    void SetFirstBurst(FloatRange count);

    bool IsEmitting() const { return simulation.IsRunning(); }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return IsEmitting() || ParticleCount() > 0; }
    int ParticleCount() const { return static_cast<int>(Particles().size()); }
    std::span<const Particle> Particles() const { return simulation.Particles(); }

    Bounds LocalBounds() const override {
        return WorldBounds().Transformed(InverseAffine(GetTransform().LocalToWorld()));
    }
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    void OnCreated() override { simulation.Seed(Random::Source().Bits()); }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

    bool autoPlay = true;          ///< Plays whenever it is activated.
    bool destroyWhenDone = false;  ///< Its object, after a play that has left no particles.
    AssetRef<Texture> picture = LoadAsset<Texture>("builtin/disc");
    AssetRef<Model> model;  ///< In place of the picture; `size` scales it.
    ParticleFacing facing = ParticleFacing::Camera;
    Blend blend = Blend::Alpha;  ///< Of pictures.

private:
    /// Already true while its scene is being born, before it has been activated.
    bool CanRun() const { return IsEnabled() && GetObject().IsActiveInHierarchy(); }
    void PlayAlone();
    Mat4 ParticlesToWorld() const { return local ? GetTransform().LocalToWorld() : Mat4(1); }
    std::vector<Placement> Place(const Viewpoint& view) const;
    Quat Orient(const Particle& particle, const Viewpoint& view) const;

    ParticleSimulation simulation{*this};
    bool hasPlayed = false;
};
