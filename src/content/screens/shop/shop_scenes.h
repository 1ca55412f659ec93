/*
 * Declares the two functions that furnish a given scene as a shop.
 */
#pragma once

namespace dustup {

class Scene;

void BuildSkinShop(Scene& scene);
void BuildWeaponShop(Scene& scene);

}  // namespace dustup
