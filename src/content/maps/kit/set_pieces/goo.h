#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

class PressingHydraulic;

/// Gives a press or a giant ball its effects, and a puddle of goo for each fighter, the revived player
/// included. Call it after the last fighter has been added; there may be up to four bots. The press must
/// still stand where it comes down, over a floor at y = 0. `reach` is the radius of the dust that it raises.
void AddGoo(Arena& arena, PressingHydraulic& press, float reach = 4);

/// A puddle that spreads on the ground under wherever it is put.
Prefab GooPrefab();

}  // namespace dustup
