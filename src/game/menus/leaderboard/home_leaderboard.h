#pragma once

#include "game/menus/leaderboard/ranking_list.h"

namespace dustup {

/// Where the player stands, as seen from the home screen.
class HomeLeaderboard : public RankingList {
public:
    void OnStart() override;
};

}  // namespace dustup
