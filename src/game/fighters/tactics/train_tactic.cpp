/*
 * Compares the bot's wagon number with the player's each frame: a higher one makes it stand, an
 * equal one chase, a lower one run for its wagon's pad.
 */
#include "game/fighters/tactics/train_tactic.h"

#include "engine/base/lists.h"

namespace dustup {

GameObject& AiDataTrain::GetRoofSpring(int currentWagonIndex) const {
    // The range is tested before the list is read. With three pads, wagon 3 gives the player, as
    // does a wagon whose entry is empty.
    const bool hasPad =
        currentWagonIndex >= 0 && currentWagonIndex < Count(Springs) && Springs[currentWagonIndex];
    return hasPad ? *Springs[currentWagonIndex] : PlayerObject();
}

void AiSpecialTrain::Decide() {
    const AiDataTrain* train = AiDataTrain::Existing();
    if (!train) return;

    const int wagon = Owner().GetOrAdd<WagonChild>().CurrentWagonIndex;
    if (train->IsAiAheadOfPlayer(wagon)) {
        Hold();
        SetRunning(false);
        return SkipAFrame();
    }

    WakeRagdollOnce();
    SetRunning(true);
    if (train->IsAiOnSameRoof(wagon)) {
        Chase(Player());
    } else {
        GoTo(train->GetRoofSpring(wagon).Position());
    }
}

}  // namespace dustup
