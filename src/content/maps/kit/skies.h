/*
 * Holds ready-made skies for maps to use as they are or to copy and adjust. Each names only the
 * fields it changes, in the order `Sky` declares them, as designated initializers require; the
 * rest keep their defaults.
 */
#pragma once

#include "engine/graphics/lighting/atmosphere.h"

namespace dustup {

inline const Sky kMorningSky{};

// `halfLit` is left at its default here, unlike in the dusk sky.
inline const Sky kDesertSky{.sun = {-0.35f, 1, -0.45f},
                            .sunlit = {1.05f, 1, 0.92f},
                            .shade = {0.76f, 0.6f, 0.78f},
                            .zenith = Hex(0x45B4F5),
                            .lowSky = Hex(0xB8F0F5),
                            .horizon = Hex(0xFFF0CF),
                            .depths = Hex(0xFFCFA8)};

inline const Sky kDuskSky{.sun = {-0.85f, 0.9f, -0.5f},
                          .sunlit = {1.05f, 0.93f, 0.86f},
                          .halfLit = {0.94f, 0.77f, 0.84f},
                          .shade = {0.6f, 0.5f, 0.82f},
                          .zenith = Hex(0x7A6BE0),
                          .lowSky = Hex(0xFF9DB5),
                          .horizon = Hex(0xFFD9A8),
                          .depths = Hex(0x9C86E0)};

}  // namespace dustup
