#pragma once

#include "content/maps/kit/arena.h"
#include "content/sounds/sound_bank.h"

namespace dustup {

class ParticleEffect;

/// Gives the map its one blast volume, which tosses every fighter within `radius` of an explosion. Returns
/// the explosion's effect, with its sound, for whatever sets it off.
ParticleEffect& AddBlast(Arena& arena, Explosion kind, float radius);

}  // namespace dustup
