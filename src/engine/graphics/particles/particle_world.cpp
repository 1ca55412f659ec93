/*
 * Keeps the list of effects, steps the playing ones in `Update`, and sends them to one shared
 * batch that each draw call fills and then flushes. The renderer must exist before this and
 * outlive it, since both the constructor and the destructor reach for it.
 */
#include "engine/graphics/particles/particle_world.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/graphics/renderer.h"

namespace dustup {

ParticleWorld::ParticleWorld(uint64_t seed) : random(Random(seed).Bits()) { Renderer::Get().AddHook(*this); }

ParticleWorld::~ParticleWorld() { Renderer::Get().RemoveHook(*this); }

void ParticleWorld::Add(ParticleEffect& effect) { effects.push_back(effect); }

void ParticleWorld::Remove(ParticleEffect& effect) {
    // Leaves a gap instead of erasing, so that the indices in `Update` still hold when a listener
    // causes a removal midway.
    std::replace(effects.begin(), effects.end(), Ref<ParticleEffect>(effect), Ref<ParticleEffect>());
}

void ParticleWorld::Update() {
    // By index, because a collision listener may switch effects on and off.
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] && effects[i]->IsPlaying()) effects[i]->Simulate();
    }
    std::erase_if(effects, [](const Ref<ParticleEffect>& effect) { return !effect; });
}

void ParticleWorld::DrawInWorld(const View& view) {
    for (const ParticleEffect* effect : effects) {
        // Effects under a `ModelHost` are left to `DrawOnHost`.
        if (effect && effect->IsPlaying() && !effect->Owner().GetInParents<ModelHost>())
            batch.Add(*effect, view);
    }
    batch.Flush(view, ParticleBatch::Depth::Tested);
}

void ParticleWorld::DrawOnHost(GameObject& object, const View& view) {
    object.ForEachInChildren<ParticleEffect>([&](const ParticleEffect& effect) { batch.Add(effect, view); });
    batch.Flush(view, ParticleBatch::Depth::Ignored);
}

}  // namespace dustup
