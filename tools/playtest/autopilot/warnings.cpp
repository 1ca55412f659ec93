/*
 * Collects danger centres from two sources, target-shaped particles and activated bombs whose prop
 * cannot hit, and passes both through heed, which keeps those whose size plus a berth of 1 reaches
 * the point on the level. Height is ignored.
 */
#include "playtest/autopilot/warnings.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/scene/world.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/levels/attackers/bomb_explosion.h"

namespace dustup {
namespace {

constexpr float kBerth = 1;
/// Nobody reacts to a mark before it has filled this far.
constexpr float kNoticedAge = 0.3f;

}  // namespace

std::vector<Vec3> WarningsAround(Vec3 point) {
    std::vector<Vec3> warnings;
    const auto heed = [&](const ParticleEffect& mark, Vec3 middle) {
        if (Length(Flat(middle - point)) < mark.recipe.look.size.high + kBerth) warnings.push_back(middle);
    };

    for (const ParticleEffect* effect : FindAllInScene<ParticleEffect>()) {
        if (effect->recipe.look.shape != ParticleShape::Target) continue;
        for (const Particle& mark : effect->Particles()) {
            if (mark.age > kNoticedAge) heed(*effect, effect->ParticleOrigin() + mark.position);
        }
    }
    for (const BombExplosion* bomb : FindAllInScene<BombExplosion>()) {
        // The reach comes from the ring's effect but the middle from the bomb, so a bomb that is
        // moving is judged where it is now.
        if (bomb->activated && !bomb->Require<MonsterProp>().CanHit())
            heed(*bomb->radiusIndicatorVfx, bomb->Position());
    }
    return warnings;
}

}  // namespace dustup
