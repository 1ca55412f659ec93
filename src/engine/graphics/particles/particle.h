#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace dustup {

struct Particle {
    Vec3 position;  ///< In the world, or from the effect's object if it is attached.
    Vec3 velocity;
    float size = 1;
    float angle = 0;  ///< Degrees.
    float spin = 0;
    float life = 1;
    float age = 0;      ///< Share of its life, 0 to 1.
    float seconds = 0;  ///< Since its birth; unlike `age` it runs on while the particle is sustained.
    uint8_t seed = 0;   ///< Picks its colour and its irregularities.
};

}  // namespace dustup
