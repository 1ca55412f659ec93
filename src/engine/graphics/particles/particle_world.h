#pragma once

#include "engine/base/random.h"
#include "engine/base/subsystem.h"
#include "engine/graphics/draw_hook.h"
#include "engine/graphics/particles/particle_batch.h"

namespace dustup {

/// Runs every live effect, with or without a graphics context, and draws them all in one call.
class ParticleWorld : public Subsystem<ParticleWorld>, public DrawHook {
public:
    explicit ParticleWorld(uint64_t seed);
    ~ParticleWorld() override;

    /// Particles draw from nothing else, so that adding an effect never changes a round.
    Random random;

    void Add(ParticleEffect& effect);
    void Remove(ParticleEffect& effect);

    void Update();

    void DrawInWorld(const View& view) override;
    void DrawOnHost(GameObject& object, const View& view) override;

private:
    RefList<ParticleEffect> effects;  ///< Has gaps where effects were removed, until the next update's end.
    ParticleBatch batch;
};

}  // namespace dustup
