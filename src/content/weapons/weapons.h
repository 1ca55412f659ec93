#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/prefab.h"

namespace dustup {

/// Every weapon's catalogue id, ascending. Any other id gives an empty prefab, no model and a blank picture.
std::vector<int> WeaponIds();

/// The weapon as fighters use it: a loose body with one collider and a `LightObjectPhysics`.
Prefab WeaponPrefab(int id);

/// The weapon for show, on a new child of `parent`: no physics, at a jaunty slant, its best side to -z, and
/// filling a square of `size` about the origin.
GameObject& AddWeaponFigure(GameObject& parent, int id, float size = 1);

/// That figure as a square picture with a see-through background.
SpritePtr WeaponPicture(int id);
/// The figure and the camera of that picture.
void ComposeWeaponPicture(Scene& scene, int id);

}  // namespace dustup
