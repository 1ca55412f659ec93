#pragma once

#include "game/menus/leaderboard/ranking_list.h"

namespace dustup {

/// Where the player stands, as seen from the home screen.
class HomeLeaderboard : public RankingList {
public:
    void OnStart() override;

    // The game leaves this board still, and uses neither of these. They store nothing.
    void SetTheme();
    /// Climbs past all rivals on show while the score runs up to the total, and then shows `nextButton`.
    void PlayerPlacement() { StartRoutine(Climb()); }

private:
    Routine Climb();
};

}  // namespace dustup
