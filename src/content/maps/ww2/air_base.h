#pragma once

#include "content/maps/kit/arena.h"

/// The things of an old airfield. Each stands on the origin with its front towards -z.
namespace dustup {

/// The squadron's sign. It lies flat, within a radius of 1.
Model PawPrint();

/// 9 wide, 4.5 high and 8 deep.
Model Hangar();
Model ControlTower();
Model OilDrums();
Model AmmoCrates();
/// A `Barrier`.
Model Sandbags(float length, int bays);
/// It floats at the origin, over a cable 30 long.
Model BarrageBalloon();

/// A chubby fighter plane, ticking over.
void AddWarplane(Arena& arena, Spot spot);

}  // namespace dustup
