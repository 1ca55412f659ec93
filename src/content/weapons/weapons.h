#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace dustup {

/// Every weapon's catalogue id, ascending. Any other id gives an empty prefab and no model.
std::vector<int> WeaponIds();

/// The weapon as fighters use it: a loose body with one collider and a `LightObjectPhysics`.
Prefab WeaponPrefab(int id);

/// The weapon for show, on a new child of `parent`: no physics, at a jaunty slant, its best side to -z, and
/// filling a square of `size` about the origin.
GameObject& AddWeaponFigure(GameObject& parent, int id, float size = 1);

}  // namespace dustup
