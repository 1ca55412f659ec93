/*
 * Gives birth to an effect's particles, moves them and removes them when their life is over. Begin
 * arms the emission, and each Simulate then moves the living, drops the dead, emits new ones and
 * finally tells listeners what was struck. Play, Stop and Clear pass the request on to the layers
 * among the object's children.
 */
#include "engine/graphics/particles/particle_effect.h"

#include "engine/base/guard.h"
#include "engine/graphics/cameras/camera_director.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/graphics/particles/particle_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace dustup {
namespace {

/// Room is kept for this many bursts in the air at once.
constexpr int kOverlappingBursts = 3;

Random& Dice() { return ParticleWorld::Get().random; }

float Draw(Spread spread) { return Dice().Range(spread.low, spread.high); }

/// Evenly over the part of the sphere that the emission's angles leave.
Vec3 DrawDirection(const ParticleEmission& emission, float bearing) {
    // Drawing the cosine evenly, and not the angle, is what spreads directions evenly, because a
    // band round a sphere has an area in proportion to its height.
    const float along = Draw({std::cos(Radians(emission.angle.low)), std::cos(Radians(emission.angle.high))});
    // Rounding could bring the difference just below 0, whose root is not a number.
    const float across = std::sqrt(std::max(1 - Square(along), 0.f));
    return FromToRotation(kUp, emission.axis) * (AngleAxis(bearing, kUp) * Vec3(across, along, 0));
}

}  // namespace

// The layers begin together, but only the effect that was asked to play shakes the camera.
void ParticleEffect::Play() {
    if (!IsLive()) return;
    Owner().ForEachInChildren<ParticleEffect>([](ParticleEffect& layer) { layer.Begin(); });
    if (cameraShake > 0) CameraDirector::Get().AddImpulse(cameraShake, Position());
}

// Leaves `emitting` alone, so a running effect goes on making new particles.
void ParticleEffect::Clear() {
    Owner().ForEachInChildren<ParticleEffect>([](ParticleEffect& layer) { layer.particles.clear(); });
}

// Particles in the air live out their lives, and sustained ones begin to age past their peak.
void ParticleEffect::Stop() {
    Owner().ForEachInChildren<ParticleEffect>([](ParticleEffect& layer) { layer.emitting = false; });
}

void ParticleEffect::Emit(int count) {
    if (IsLive()) EmitAt(Position(), count);
}

void ParticleEffect::UseUnscaledTime() {
    Owner().ForEachInChildren<ParticleEffect>([](ParticleEffect& layer) { layer.timebase = Timebase::Real; },
                                              GameObject::Search::All);
}

// Attached particles follow the object's position but not its turning, since only an offset is
// added.
Vec3 ParticleEffect::ParticleOrigin() const { return recipe.motion.attached ? DrawnPosition() : kZero; }

void ParticleEffect::OnCreate() {
    // The most that a steady rate keeps alive: 20 a second living up to 1.5 seconds make 30.
    const int steady = static_cast<int>(std::ceil(recipe.emission.rate * recipe.motion.life.high));
    particles.reserve(recipe.emission.burst * kOverlappingBursts + steady);
}

void ParticleEffect::OnEnable() {
    ParticleWorld::Get().Add(*this);
    // Looks one level up only, so a layer deeper down is not started by the top effect's flag.
    const ParticleEffect* above = Owner().Parent() ? Owner().Parent()->Get<ParticleEffect>() : nullptr;
    if (playOnAwake || (above && above->playOnAwake)) Begin();
}

void ParticleEffect::OnDisable() {
    ParticleWorld::Get().Remove(*this);
    emitting = false;
    particles.clear();
}

// A loop that is already running carries on undisturbed, while a one-shot starts over and adds a
// burst to the particles still in the air. The clock starts below zero by the delay.
void ParticleEffect::Begin() {
    if (!IsLive() || (emitting && recipe.emission.loop)) return;
    emitting = true;
    burstDue = true;
    clock = -recipe.emission.delay;
    owed = 0;
    if (recipe.motion.sustained) particles.clear();
}

// Moving comes before emission, so newborn particles stay at their starting place for this step.
// Listeners come last, when no loop over the particles is running that they could disturb by
// emitting more.
void ParticleEffect::Simulate() {
    const float seconds = Time::Delta(timebase);
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    if (emitting) RunEmission(seconds);
    ReportCollisions();
}

void ParticleEffect::Move(Particle& particle, float seconds) {
    const ParticleMotion& motion = recipe.motion;
    const Vec3 from = particle.position;
    particle.velocity.y -= motion.gravity * Scale() * seconds;
    // Dividing cannot turn the velocity round, however long the step: drag 10 over 0.2 seconds
    // leaves a third of it.
    particle.velocity /= 1 + motion.drag * seconds;
    particle.position += particle.velocity * seconds;
    // Turns about the vertical through the particles' origin, which is the object if they are
    // attached and the world's origin if not.
    if (motion.orbit != 0) particle.position = AngleAxis(motion.orbit * seconds, kUp) * particle.position;

    particle.seconds += seconds;
    particle.age += seconds / particle.life;
    // Holding the age at the peak keeps a sustained particle at full size until emission stops.
    if (motion.sustained && emitting) particle.age = std::min(particle.age, recipe.look.growth.peakAt);
    if (collidesWith != LayerMask{}) Collide(particle, from);
}

void ParticleEffect::Collide(Particle& particle, Vec3 from) {
    const Vec3 path = particle.position - from;
    if (LengthSquared(path) == 0) return;
    // Casts along the whole step, so that a fast particle cannot jump over something thin.
    const auto hit = PhysicsWorld::Get().Raycast(ParticleOrigin() + from, path, Length(path), collidesWith,
                                                 QueryTriggers::Ignore);
    if (!hit) return;
    // Simulate removes it in this same step, because it erases whatever has reached age 1.
    particle.age = 1;
    struck.push_back(hit->collider->Owner());
}

void ParticleEffect::RunEmission(float seconds) {
    const ParticleEmission& emission = recipe.emission;
    const Vec3 position = DrawnPosition();
    clock += seconds;
    if (clock < 0) return;

    if (std::exchange(burstDue, false)) {
        // Starts the trail here, and not where an earlier play left off.
        lastPosition = position;
        EmitAt(position, emission.burst);
    }

    // Along the way that the object has come, so that something fast leaves an unbroken trail.
    owed += emission.rate * seconds;
    // The fraction stays owed for later steps: at 30 a second and 60 steps a second, one particle
    // comes every second step.
    const int due = static_cast<int>(owed);
    for (int i = 1; i <= due; ++i) {
        EmitAt(recipe.motion.attached ? position : Lerp(lastPosition, position, float(i) / float(due)), 1);
    }
    owed -= float(due);
    lastPosition = position;
    // Tested after emitting, so even a duration of 0 lets the burst out.
    emitting = emission.loop || clock < emission.duration;
}

void ParticleEffect::EmitAt(Vec3 center, int count) {
    const bool onSurface = emitFrom && emitFrom->mesh && !emitFrom->mesh->vertices.empty();
    float bearing = Draw({0, 360});
    for (int i = 0; i < count; ++i) {
        // Even bearings start from a random one: a count of 4 puts them 90 degrees apart, and a
        // count of 1 is still random.
        bearing = recipe.emission.evenly ? bearing + 360 / float(count) : Draw({0, 360});
        const Vec3 start =
            onSurface ? emitFrom->WorldPosition(Dice().Index(emitFrom->mesh->vertices)) : center;
        // Turns a world position into one measured from the particles' origin, as they are stored.
        particles.push_back(MakeParticle(start - ParticleOrigin(), bearing));
    }
}

Particle ParticleEffect::MakeParticle(Vec3 center, float bearing) const {
    const ParticleEmission& emission = recipe.emission;
    const Vec3 direction = Rotation() * DrawDirection(emission, bearing);
    const Vec3 inBox = emission.box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // The box and the direction turn with the object, but the rise stays upright. The radius runs
    // along the same direction as the velocity, so particles that start off centre fly on
    // outwards.
    const Vec3 offset = Rotation() * inBox + direction * Draw(emission.radius) + kUp * emission.rise;
    const float spin = recipe.look.spin;
    return {.position = center + offset * Scale(),
            .velocity = direction * Draw(recipe.motion.speed) * Scale(),
            .size = Draw(recipe.look.size) * Scale(),
            .angle = spin != 0 ? Draw({0, 360}) : 0,
            .spin = Draw({-spin, spin}),
            .life = Draw(recipe.motion.life),
            .seed = static_cast<uint8_t>(Dice().Bits())};
}

void ParticleEffect::ReportCollisions() {
    // There is one entry for each particle that hit, so an object struck by two is reported twice.
    // The check is repeated because an earlier listener may have ended the effect.
    for (GameObject* other : struck) {
        if (!other || !IsLive()) continue;
        Owner().ForEach<ParticleCollisionListener>([other](ParticleCollisionListener& listener) {
            Guarded("a particle collision", [&] { listener.OnParticleCollision(*other); });
        });
    }
    struck.clear();
}

}  // namespace dustup
