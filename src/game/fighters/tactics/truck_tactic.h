#pragma once

#include "engine/base/lists.h"
#include "game/core/singleton.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

class VehicleRoof;

/// The roof that each fighter last landed on.
class AiDataTruck : public QuarnUtility::Singleton<AiDataTruck> {
public:
    void SignUpInDictionary(Brain& b, VehicleRoof& roof);

    /// Null before its first landing.
    VehicleRoof* GetTargetRoof(const Brain& targetBrain) const;

private:
    RefMap<Brain, Ref<VehicleRoof>> brainToRoofDictionary;
};

/// For a bot with an `AiMoveTruck`: it wanders over its own roof until the player lands there.
class AiSpecialTrucks : public MapTactic {
private:
    void Decide() override;
};

}  // namespace dustup
