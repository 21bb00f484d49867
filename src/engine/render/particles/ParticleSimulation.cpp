/*
 * Advances a set of particles step by step. Step first moves the living and drops the expired,
 * then adds steady births and bursts, so that a newborn is not aged by the step that bears it. All
 * births go through Emit, which keeps to `maxParticles`, and Bear, which draws the particle's
 * traits. Start only resets the round; the prewarming waits for the next Step, which is told where
 * the emitter is.
 */
#include "engine/render/particles/ParticleSimulation.h"

namespace {

constexpr float ShortestRound = 0.01f;
constexpr float PrewarmStep = 0.1f;
constexpr float SwaysPerSecond = 0.7f;

Vec3 Level(Vec2 point) { return {point.x, 0, point.y}; }

Ray LeaveMesh(const MeshData& mesh, RandomSource& random) {
    if (mesh.TriangleCount() == 0) return {{}, Axis::Up};
    const std::size_t triangle = random.Index(mesh.TriangleCount());
    // The root spreads births evenly over the triangle, which widens away from corner 0: a draw of
    // 0.25 gives 0.5, and the near half of the way holds a quarter of the area.
    const float along = std::sqrt(random.Value());
    const Vec3 onEdge = Lerp(mesh.Corner(triangle, 1).position, mesh.Corner(triangle, 2).position, random.Value());
    return {Lerp(mesh.Corner(triangle, 0).position, onEdge, along), mesh.Corner(triangle, 0).normal};
}

/// In the emitter's frame.
Ray Leave(const ParticleSettings& settings, RandomSource& random) {
    Vec3 ball = random.InsideUnitSphere();
    const Vec3 disc = Level(random.InsideUnitCircle());
    // The lean grows with the distance from the middle: halfway out, an angle of 25 gives 12.5
    // degrees. A radius of 0 still fans out, since it scales only the position.
    const float tilt = Radians(settings.angle) * Length(disc);
    switch (settings.shape) {
        case EmitterShape::Cone:
            return {disc * settings.radius, Normalized(disc) * std::sin(tilt) + Axis::Up * std::cos(tilt)};
        case EmitterShape::Hemisphere: ball.y = std::abs(ball.y); [[fallthrough]];
        // The direction keeps its length, so a particle born halfway out leaves at half the drawn
        // speed.
        case EmitterShape::Sphere: return {ball * settings.radius, ball};
        case EmitterShape::Circle: return {Normalized(disc) * settings.radius, disc};
        case EmitterShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, Axis::Up};
        case EmitterShape::Mesh: break;
    }
    return settings.shapeMesh ? LeaveMesh(settings.shapeMesh->Data(), random) : Ray({}, Axis::Up);
}

float Factor(const AnimationCurve& curve, float life) {
    return curve.Keys().empty() ? 1 : std::max(curve.Evaluate(life), 0.0f);
}

Color Along(std::span<const Color> colors, float life) {
    if (colors.empty()) return Color::White;
    // With three colors a life of 0.75 gives place 1.5, halfway from the second to the third. At a
    // life of 1 both ends are the last color.
    const float place = Clamp01(life) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleSimulation::Start() {
    running = true;
    time = 0;
    lastPosition.reset();
}

void ParticleSimulation::Prewarm(const Mat4& emitter) {
    // Set before the steps, or each Step would find no position and prewarm again without end.
    lastPosition = emitter[3];
    for (int step = 0; step < CeilToInt(settings.prewarm / PrewarmStep); ++step) Step(PrewarmStep, emitter);
}

void ParticleSimulation::Emit(int count, const Mat4& emitter) {
    for (int i = 0; i < count && Room() > 0; ++i) particles.push_back(Bear(emitter));
}

void ParticleSimulation::Step(float seconds, const Mat4& emitter) {
    if (running && !lastPosition) Prewarm(emitter);
    const Mat3 fromWorld = settings.local ? Mat3(InverseAffine(emitter)) : Mat3(1);
    for (Particle& particle : particles) Move(particle, seconds, fromWorld);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (running && settings.emissionEnabled) EmitSteadily(seconds, emitter);
    if (running) AdvanceRound(seconds, emitter);
    lastPosition = emitter[3];
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
    return particle.size * Factor(settings.sizeOverLife, particle.Life());
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    const Color color = particle.color * Along(settings.colorOverLife, particle.Life());
    return color.WithAlpha(Clamp01(color.a * Factor(settings.alphaOverLife, particle.Life())));
}

void ParticleSimulation::Move(Particle& particle, float seconds, const Mat3& fromWorld) const {
    const float sway = particle.phase + particle.age * SwaysPerSecond * 2 * Pi;
    // Wind and flutter shift the position but never enter the velocity, so drag does not damp
    // them.
    const Vec3 drift = settings.wind + Level({std::sin(sway), std::cos(sway * 0.7f)}) * settings.flutter;
    particle.velocity += fromWorld * Axis::Down * (settings.gravity * seconds);
    particle.velocity *= std::exp(-settings.drag * seconds);
    particle.position += (particle.velocity + fromWorld * drift) * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

/// Births are spread along the way that the emitter has come, so that a fast one leaves no gaps.
void ParticleSimulation::EmitSteadily(float seconds, const Mat4& emitter) {
    const Vec3 position = emitter[3];
    owed += std::max(settings.rate * seconds + settings.ratePerDistance * Distance(*lastPosition, position), 0.0f);
    const int count = std::min(FloorToInt(owed), static_cast<int>(Room()));
    // Of 2.5 owed, two are settled now and 0.5 is kept. Those that found no room count as settled
    // too, so no flood follows once there is room.
    owed -= std::floor(owed);

    Mat4 passing = emitter;
    for (int i = 1; i <= count; ++i) {
        passing[3] = Vec4(Lerp(*lastPosition, position, static_cast<float>(i) / static_cast<float>(count)), 1);
        Emit(1, passing);
    }
}

void ParticleSimulation::AdvanceRound(float seconds, const Mat4& emitter) {
    const float duration = std::max(settings.duration, ShortestRound);
    const float end = std::min(time + seconds, duration);
    for (const ParticleBurst& burst : settings.bursts) {
        for (int cycle = 0; cycle < burst.cycles && settings.emissionEnabled; ++cycle) {
            const float due = burst.time + burst.interval * static_cast<float>(cycle);
            // The window takes in its start but not its end, so a burst on the border of two steps
            // fires once.
            if (due >= time && due < end) Emit(RoundToInt(burst.count.Draw(random)), emitter);
        }
    }
    // A new round begins at exactly 0 and drops the overshoot, or a burst at time 0 would be
    // passed over.
    time = end < duration ? end : 0;
    running = end < duration || settings.looping;
}

Particle ParticleSimulation::Bear(const Mat4& emitter) {
    const Mat4 frame = settings.local ? Mat4(1) : emitter;
    const Ray start = Leave(settings, random);
    const Color picked = settings.colors.empty() ? Color::White : settings.colors[random.Index(settings.colors.size())];
    return {
        .position = TransformPoint(frame, start.origin),
        .velocity = TransformVector(frame, start.direction) * settings.speed.Draw(random),
        .lifetime = std::max(settings.lifetime.Draw(random), TinyLength),
        .size = settings.size.Draw(random) * Length(frame[1]),
        .rotation = settings.rotation.Draw(random),
        .spin = settings.spin.Draw(random),
        .heading = Degrees(std::atan2(emitter[2].x, emitter[2].z)),
        .phase = random.Range(0.0f, 2 * Pi),
        .color = settings.startColor * picked,
    };
}

// The limit may be lowered below the number alive; the room is then 0, not negative.
std::size_t ParticleSimulation::Room() const {
    return std::max<std::ptrdiff_t>(settings.maxParticles - std::ssize(particles), 0);
}
