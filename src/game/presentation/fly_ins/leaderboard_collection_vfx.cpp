/*
 * Plays the result board's flights, each after a lead-in in real time. `HoldEarnedCoins` has to
 * come before `CollectCoins`, which lands the amount that was held. Both score routines move their
 * target onto the player's score, fly the icons there and then call `PlayerPlacement`.
 */
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/save/game_data.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kLeadIn = 1;
constexpr float kLossFillTime = 1;

}  // namespace

void LeaderboardCollectionVFX::OnStart() {
    for (IconSet* set : {&coins, &score, &rewardedScore}) set->TakeIcons();
}

void LeaderboardCollectionVFX::HoldEarnedCoins() {
    // The amount is kept because the counter finds a reward by its exact value: the landing must
    // name the same number that took off.
    headerCoinText->TakeOff(earnedCoinsHeld = GameData::instance->earnedCoins);
}

/// After a loss there is no climb, so this also fills the bar and shows the way on.
Routine LeaderboardCollectionVFX::CollectCoins() {
    co_await RealSeconds(kLeadIn);
    // Read once before the flight, so that the bar and the button follow the same result.
    const bool lost = !GameData::instance->isWon;
    if (lost) progressbarManager->StartProcess(kLossFillTime);
    co_await ThenPay(Fly(coins), [counter = headerCoinText, held = earnedCoinsHeld] {
        if (counter) counter->Land(held);
    });

    // As long as the header counts up.
    co_await RollCounter(levelCoinText, GameData::instance->earnedCoins, 0);
    if (lost) Require<LeaderBoard>().ActiveLoseNextButton();
}

Routine LeaderboardCollectionVFX::CollectScore() {
    co_await RealSeconds(kLeadIn);
    co_await FlyToPlayer(score);
    // Runs beside the placement, which need not wait a second for the roll.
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
    // The position is read just before the burst, after the lead-in, so the icons head for where
    // the score stands by then.
    set.target->SetPosition(playerScoreText->Position());
    co_await Fly(set);
}

}  // namespace dustup
