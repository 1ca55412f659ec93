#pragma once

#include <span>
#include <vector>

#include "engine/graphics/particles/particle.h"
#include "engine/graphics/particles/particle_recipe.h"
#include "engine/scene/component.h"

namespace dustup {

class SkinnedMeshRenderer;

/// Mix this into a component on an effect's object to hear what its particles hit.
class ParticleCollisionListener {
public:
    virtual ~ParticleCollisionListener() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

/// One layer of particles. A richer effect keeps its other layers on children, which play and stop with it.
/// Switching it off stops it and removes its particles.
class ParticleEffect : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    explicit ParticleEffect(ParticleRecipe recipe = {}) : recipe(std::move(recipe)) {}

    ParticleRecipe recipe;
    bool playOnAwake = false;  ///< It and the layers on its children play whenever they are switched on.
    Timebase timebase = Timebase::Game;
    Ref<SkinnedMeshRenderer> emitFrom;  ///< If set, particles are born all over its surface.
    LayerMask collidesWith;             ///< A particle that hits a collider on these layers ends there.
    float cameraShake = 0;              ///< Strength of the impulse that each `Play` gives the camera.

    /// Starts it again, unless it is looping already. Particles in the air fly on.
    void Play();
    /// Removes the particles of this layer and those below it.
    void Clear();
    /// No more are born, and those in the air live out their lives.
    void Stop();
    /// Adds particles to this layer alone, whether or not it is playing.
    void Emit(int count);

    /// For this layer and those below it.
    void UseUnscaledTime();

    bool IsEmitting() const { return emitting; }
    /// True until its last particle has gone.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    /// Where a particle's `position` is measured from.
    Vec3 ParticleOrigin() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;

    void Begin();
    void Simulate();
    void Move(Particle& particle, float seconds);
    void Collide(Particle& particle, Vec3 from);
    void RunEmission(float seconds);
    void EmitAt(Vec3 center, int count);
    Particle MakeParticle(Vec3 center, float bearing) const;
    void ReportCollisions();

    Vec3 DrawnPosition() const { return Owner().DrawMatrix()[3]; }
    float Scale() const { return Owner().WorldTransform().scale.x; }

    std::vector<Particle> particles;
    RefList<GameObject> struck;
    Vec3 lastPosition = kZero;
    float clock = 0;  ///< Seconds of emission; negative during the delay.
    float owed = 0;   ///< The part of a particle that `rate` has built up.
    bool emitting = false;
    bool burstDue = false;
};

}  // namespace dustup
