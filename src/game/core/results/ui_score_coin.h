#pragma once

#include "game/core/singleton.h"

namespace dustup {

/// Pays a round's coins.
class UIScoreCoin : public QuarnUtility::Singleton<UIScoreCoin> {
public:
    int currentScore = 0;  ///< The round's coins before the income multiplier.

    int ScoreOnPlayerWin();
    int ScoreOnPlayerLose();
};

}  // namespace dustup
