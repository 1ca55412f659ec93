#include "content/maps/kit/set_pieces/blast.h"

#include "content/effects/hazard_effects.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {

ParticleEffect& AddBlast(Arena& arena, Explosion kind, float radius) {
    // A fighter whose middle is outside a warning ring of that radius gets away, though its capsule is not.
    constexpr float kMercy = 0.6f;
    GameObject& volume = arena.scene.Create("Blast");
    SphereCollider& reach = volume.Add<SphereCollider>(radius - kMercy);
    reach.isTrigger = true;
    reach.meetsTriggers = false;
    volume.Add<BombEffectTrigger>();
    volume.SetActive(false);
    arena.effects.bombTrigger = volume;

    ParticleEffect& explosion = AddExplosionEffect(arena.effects.Owner(), radius);
    AddExplosionSound(explosion.Owner(), kind);
    return explosion;
}

}  // namespace dustup
