/*
 * Reparents what touches the trigger to the carrier: a fighter on entry, followed by the landing
 * step of the derived roof, and a weapon while it stays.
 */
#include "game/levels/vehicles/carrying_roof.h"

#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/victims.h"

namespace dustup {

void CarryingRoof::OnTriggerEnter(Collider& other) {
    Brain* fighter = FighterOf(other);
    if (!fighter) return;

    fighter->FighterRoot().SetParent(&Carrier());
    OnLanding(*fighter);
}

/// A weapon may come in held, and be dropped here.
void CarryingRoof::OnTriggerStay(Collider& other) {
    if (LightObjectPhysics* weapon = LooseWeaponOf(other)) weapon->Owner().SetParent(&Carrier());
}

void WagonRoof::OnLanding(Brain& fighter) {
    // A fighter that changes wagons keeps its one marker, and the index is overwritten.
    fighter.Owner().GetOrAdd<WagonChild>().CurrentWagonIndex = RoofIndex;
}

}  // namespace dustup
