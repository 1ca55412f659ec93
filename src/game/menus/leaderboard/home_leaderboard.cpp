#include "game/menus/leaderboard/home_leaderboard.h"

#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr int kRivalsAbove = 4;

}  // namespace

void HomeLeaderboard::OnStart() {
    const int realRank = GameData::instance->GetRealRank();
    const int place = std::max(GameData::kLastRank - realRank, 1);
    MakeRows({.topPlace = place - kRivalsAbove,
              .place = place,
              .score = SaveData::Instance().GetPreviousScore(),
              .realRank = realRank,
              .realRankBelow = realRank - 1});
    AllowScrolling(false);
}

}  // namespace dustup
