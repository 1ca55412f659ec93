/*
 * Builds the ranking rows around the player's stored place, without storing anything, and can play
 * a climb to the top of the rows on show.
 */
#include "game/menus/leaderboard/home_leaderboard.h"

#include "engine/base/lists.h"
#include "engine/ui/controls/button.h"
#include "game/core/results/record.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr int kRivalsAbove = 4;
constexpr float kLiftedScale = 1.5f;
constexpr float kScrollSeconds = 4;

}  // namespace

void HomeLeaderboard::OnStart() {
    const int realRank = GameData::instance->GetRealRank();
    // Real rank counts upwards and place downwards: real rank 10 is ten places above the last, and
    // place 1 is the limit.
    const int place = std::max(GameData::kLastRank - realRank, 1);
    MakeRows({.topPlace = place - kRivalsAbove,
              .place = place,
              .score = SaveData::Instance().GetPreviousScore(),
              .realRank = realRank,
              .realRankBelow = realRank - 1});
    AllowScrolling(false);
}

void HomeLeaderboard::SetTheme() { ShowKeys(); }

Routine HomeLeaderboard::Climb() {
    const int places = Count(rivalsAbove);
    co_await LiftPlayerRow(places, kLiftedScale);

    // Not awaited, so the numbers run while the rivals pass; the shared duration makes both end
    // together.
    CountTo(playerInfo->rank - places, SaveData::Instance().GetTotalScore(), kScrollSeconds);
    co_await PassRivals(places, kScrollSeconds);
    co_await SettlePlayerRow(places);
    nextButton->Owner().SetActive(true);
}

}  // namespace dustup
