/*
 * Hangs fallen fighters and loose weapons under a carrier, so that they move away with it; weapons
 * are also told to destroy themselves.
 */
#include "game/levels/kill_zones/fallen_collector.h"

#include "engine/base/lists.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/levels/victims.h"

namespace dustup {

void FallenCollector::Collect(const Collider& fallen, GameObject* carrier) {
    if (fallen.isTrigger) return;

    if (const MassControl* fighter = fallen.Owner().GetInParents<MassControl>()) {
        // A fighter can touch down with several colliders; AddOnce lets only the first reparent
        // it.
        if (AddOnce(fallenBrains, &fighter->Owner())) fighter->Owner().SetParent(carrier);
    } else if (LightObjectPhysics* weapon = LooseWeaponOf(fallen)) {
        weapon->Owner().SetParent(carrier);
        weapon->DestroyWeapon();
    }
}

}  // namespace dustup
