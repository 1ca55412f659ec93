#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;
class ProgressbarManager;
class Text;

/// The result board's flights: the round's coins to the header, and its score to the player's row, which
/// starts the climb. It stands on the `LeaderBoard`'s object.
class LeaderboardCollectionVFX : public FlyIn {
public:
    IconSet coins;
    IconSet score;  ///< The target of these two is moved onto `playerScoreText`.
    IconSet rewardedScore;

    Ref<BalanceCounter> headerCoinText;
    Ref<Text> levelCoinText;
    Ref<Text> playerLevelScoreText;
    Ref<ProgressbarManager> progressbarManager;

    // The board sets these.
    Ref<Text> playerScoreText;
    int playerEarnedScore = 0;

    void OnStart() override;

    /// The header leaves the round's coins out until they land.
    void HoldEarnedCoins();

    void StartPlayEarnedCoinsCollectVfx() { StartRoutine(CollectCoins()); }
    void StartPlayXPCollectVfx() { StartRoutine(CollectScore()); }
    void StartPlayRewardedXPCollectVfx() { StartRoutine(CollectRewardedScore()); }

private:
    Routine CollectCoins();
    Routine CollectScore();
    Routine CollectRewardedScore();
    Routine FlyToPlayer(IconSet set);

    int earnedCoinsHeld = 0;
};

}  // namespace dustup
