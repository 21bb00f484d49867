/*
 * Ties a particle simulation to a scene object: it exposes settings and controls to data, steps
 * the simulation in the late frame and turns the living particles into draw list entries. Play,
 * Stop and Clear go through the systems found among the children, while Emit acts on this one
 * alone. Drawing does not touch the simulation, so particles out of sight keep living. Collect
 * tests the bounds, then has Place build a matrix and a color for each particle, with Orient
 * choosing how it faces.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/render/draw/DrawList.h"

namespace {

/// After the game's own late hooks, which place whatever the emitters ride on.
constexpr int AfterTheGame = 10000;

void DescribeEmission(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("ratePerDistance", &ParticleSystem::ratePerDistance);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Property(
        "burst", [](const ParticleSystem& self) { return self.bursts.empty() ? FloatRange() : self.bursts[0].count; },
        &ParticleSystem::SetFirstBurst);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("box", &ParticleSystem::box);
    type.Field("shapeMesh", &ParticleSystem::shapeMesh);
}

void DescribeLife(TypeBuilder<ParticleSystem>& type) {
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("local", &ParticleSystem::local);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("wind", &ParticleSystem::wind);
    type.Field("flutter", &ParticleSystem::flutter);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
}

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
    type.Field("cycles", &ParticleBurst::cycles);
    type.Field("interval", &ParticleBurst::interval);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Priority(AfterTheGame);
    DescribeEmission(type);
    DescribeLife(type);
    type.Field("autoPlay", &ParticleSystem::autoPlay);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Field("picture", &ParticleSystem::picture);
    type.Field("model", &ParticleSystem::model);
    type.Field("facing", &ParticleSystem::facing);
    type.Field("blend", &ParticleSystem::blend);
    type.Property("isPlaying", &ParticleSystem::IsPlaying);
    type.Property("particleCount", &ParticleSystem::ParticleCount);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
    type.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::SetFirstBurst(FloatRange count) {
    if (bursts.empty()) bursts.emplace_back();
    // The first burst is replaced whole: besides taking the count, its time returns to 0, its
    // cycles to 1 and its interval to 0.1. Later bursts stay.
    bursts.front() = {.count = count};
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->PlayAlone();
}

// Stop ends the births but leaves the living; Clear removes the living but does not end the round.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->simulation.Stop();
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->simulation.Clear();
}

void ParticleSystem::Emit(int count) {
    if (CanRun()) simulation.Emit(count, GetTransform().LocalToWorld());
}

void ParticleSystem::PlayAlone() {
    // A loop already under way is left alone, so repeated calls do not restart it. A single round
    // starts over, and particles still alive stay.
    if (!CanRun() || (looping && IsEmitting())) return;
    hasPlayed = true;
    simulation.Start();
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (autoPlay) PlayAlone();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    simulation.Stop();
    simulation.Clear();
}

void ParticleSystem::OnLateFrame() {
    if (IsPlaying()) {
        simulation.Step(Time::DeltaTime(), GetTransform().LocalToWorld());
    } else if (destroyWhenDone && hasPlayed) {
        // Only a system that has played gets here; one still waiting for its first Play is kept.
        // The whole object goes, not just this component.
        Destroy(GetObject());
    }
}

Bounds ParticleSystem::WorldBounds() const {
    if (Particles().empty()) return Bounds::FromCenter(GetTransform().Position(), {});
    // The width of a box round a particle of size 1, however it is turned. A model's farthest
    // corner lies at most half its diagonal plus its center's distance from the pivot, and the
    // width is twice that. A square picture has a diagonal of about 1.41, which 1.5 covers.
    const float reach = model ? Length(model->GetBounds().Size()) + Length(model->GetBounds().Center()) * 2 : 1.5f;
    Bounds bounds = Bounds::Empty();
    for (const Particle& particle : Particles()) {
        bounds.Encapsulate(Bounds::FromCenter(particle.position, Vec3(simulation.SizeOf(particle) * reach)));
    }
    return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Collect(DrawList& list) {
    if (Particles().empty()) return;
    const Bounds bounds = WorldBounds();
    if (!list.GetFrustum().Touches(bounds)) return;

    const std::vector<Placement> copies = Place(list.View());
    // All the particles go in as one entry, sorted by the middle of the bounds and not one by one.
    if (!model)
        return list.Add(list.Quad(Settle(Finish::Flat(picture.Get(), blend)), bounds.Center(), Sorting()), copies);
    for (const ModelSection& section : model->Sections()) {
        Finish finish = Settle(Finish::Of(*section.material), section.takesPicture);
        // Fading needs a finish that blends, whatever the material's own.
        if (!alphaOverLife.Keys().empty() || startColor.a < 1) finish.blend = Blend::Alpha;
        list.Add({model->GetMesh().Get(), section.indices, finish, Sorting(), list.View().DepthOf(bounds.Center())},
                 copies);
    }
}

std::vector<Placement> ParticleSystem::Place(const Viewpoint& view) const {
    const Mat4 toWorld = ParticlesToWorld();
    const bool hasPicture = !model && picture && picture->Width() > 0;
    // Size is the picture's width: one of 200 by 100 pixels is half as high as it is wide. The
    // scale comes in here because Bear leaves it out for local particles.
    const Vec3 proportions =
        Length(toWorld[1]) * Vec3(1, hasPicture ? float(picture->Height()) / float(picture->Width()) : 1, 1);
    std::vector<Placement> copies;
    for (const Particle& particle : Particles()) {
        const Mat4 matrix = ComposeMatrix(TransformPoint(toWorld, particle.position), Orient(particle, view),
                                          proportions * simulation.SizeOf(particle));
        copies.emplace_back(matrix, simulation.ColorOf(particle) * GetColor());
    }
    return copies;
}

Quat ParticleSystem::Orient(const Particle& particle, const Viewpoint& view) const {
    if (facing == ParticleFacing::Tumbling) {
        // The phase does not change after birth, so each particle keeps its own axis to tumble
        // about.
        return AngleAxis(particle.rotation, Normalized(Vec3(std::cos(particle.phase), std::sin(particle.phase), 0.6f)));
    }
    // The heading was taken at birth, so turning the emitter later does not turn what already lies
    // there. A picture stands upright and needs the 90 degrees to lie flat; a model is left
    // standing.
    if (facing == ParticleFacing::Ground) return FromEuler(model ? 0 : 90, particle.heading + particle.rotation, 0);
    return view.rotation * FromEuler(0, 0, -particle.rotation);
}
