#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kLeadIn = 1;
constexpr float kLossFillTime = 1;

}  // namespace

void LeaderboardCollectionVFX::OnStart() {
    for (IconSet* set : {&coins, &score, &rewardedScore}) set->TakeIcons();
}

/// After a loss there is no climb, so this also fills the bar and shows the way on.
Routine LeaderboardCollectionVFX::CollectCoins() {
    co_await RealSeconds(kLeadIn);
    const bool lost = !GameData::instance->isWon;
    if (lost) progressbarManager->StartProcess(kLossFillTime);
    co_await Fly(coins);

    const int earned = GameData::instance->earnedCoins;
    const int balance = SaveData::Instance().GetCurrentScoredCoins();
    StartRoutine(RollCounter(levelCoinText, earned, 0));
    co_await RollCounter(headerCoinText, balance - earned, balance);
    if (lost) Require<LeaderBoard>().ActiveLoseNextButton();
}

Routine LeaderboardCollectionVFX::CollectScore() {
    co_await RealSeconds(kLeadIn);
    co_await FlyToPlayer(score);
    StartRoutine(RollCounter(playerLevelScoreText, playerEarnedScore, 0));
    Require<LeaderBoard>().PlayerPlacement();
}

Routine LeaderboardCollectionVFX::CollectRewardedScore() {
    co_await RealSeconds(kLeadIn);
    playerLevelScoreText->SetNumber(0);
    co_await FlyToPlayer(rewardedScore);
    AdsController::instance->DisableNextThanksButtons();
    Require<LeaderBoard>().PlayerPlacement();
}

Routine LeaderboardCollectionVFX::FlyToPlayer(IconSet set) {
    set.target->SetPosition(playerScoreText->Position());
    co_await Fly(set);
}

}  // namespace dustup
