/*
 * Remembers a roof for each fighter, and has a bot chase the player while the player's recorded
 * roof is the bot's current one.
 */
#include "game/fighters/tactics/truck_tactic.h"

#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_move_truck.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/vehicles/vehicle_roof.h"

namespace dustup {

// A later landing overwrites the entry, so a fighter has one roof at a time.
void AiDataTruck::SignUpInDictionary(Brain& b, VehicleRoof& roof) { brainToRoofDictionary[b] = roof; }

VehicleRoof* AiDataTruck::GetTargetRoof(const Brain& targetBrain) const {
    const Ref<VehicleRoof>* roof = brainToRoofDictionary.Find(&targetBrain);
    // `Find` gives a pointer to the stored entry, which has to be tested before it is read.
    return roof ? *roof : nullptr;
}

void AiSpecialTrucks::Decide() {
    if (AiDataTruck::Instance().GetTargetRoof(Player()) == Require<AiMoveTruck>().currentVehicleRoof) {
        Chase(Player());
    } else {
        myActions->SetMyState(AiState::HangingAround);
    }
}

}  // namespace dustup
