#pragma once

#include "game/core/singleton.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

/// The wagons are numbered towards the front.
class AiDataTrain : public QuarnUtility::Singleton<AiDataTrain> {
public:
    RefList<GameObject> Springs;  ///< By wagon, the pad that throws a fighter to the next.

    PlayerTag<WagonChild> playerWagonChild;

    bool IsAiAheadOfPlayer(int wagonIndex) const { return playerWagonChild->CurrentWagonIndex < wagonIndex; }
    bool IsAiOnSameRoof(int wagonIndex) const { return playerWagonChild->CurrentWagonIndex == wagonIndex; }

    /// The player, for a wagon with no pad.
    GameObject& GetRoofSpring(int currentWagonIndex) const;
};

/// Waits for the player to reach its wagon, and follows by the pads when left behind.
class AiSpecialTrain : public MapTactic {
private:
    void Decide() override;
};

}  // namespace dustup
