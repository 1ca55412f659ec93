#pragma once

#include "game/core/singleton.h"

namespace dustup {

class Text;

/// Works out what a round is worth, in coins and in score.
class UIScoreCoin : public QuarnUtility::Singleton<UIScoreCoin> {
public:
    Ref<Text> levelScoredCoins;  ///< May be absent.

    int currentScore = 0;  ///< The coins of a win, before the income multiplier.

    /// Both pay the round's coins, and return `currentScore`.
    int ScoreOnPlayerWin();
    int ScoreOnPlayerLose();

    /// Scores the round as `GameData::isWon` says it ended.
    void GetLevelScore();
    /// Adds that score to the totals.
    void SaveTotalScore();

    void ResetText() { SetText(0); }
    void SetText(int amount);
};

}  // namespace dustup
