/*
 * Turns the outcome of a round into coins and score. Coins are paid by the two `ScoreOn` methods.
 * The score takes two steps: `GetLevelScore` must run before `SaveTotalScore`, which reads what it
 * recorded.
 */
#include "game/core/results/ui_score_coin.h"

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/core/round/level_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/fighters/ai/ai_manager.h"

namespace dustup {
namespace {

constexpr int kCoinsPerBot = 100;
constexpr int kCoinsForLosing = 50;
constexpr int kScorePerBot = 120;
constexpr int kProgressForLosing = 100;

int BotCount() { return Count(AiManager::Instance().aiBrains); }

}  // namespace

int UIScoreCoin::ScoreOnPlayerWin() {
    // Four bots in the list make 400 coins.
    currentScore = kCoinsPerBot * BotCount();
    GameData::instance->SaveEarnedCoins(currentScore);
    return currentScore;
}

int UIScoreCoin::ScoreOnPlayerLose() {
    // A loss still pays 50 coins, but `currentScore` and the return value are 0, as they stand for
    // a win's coins.
    currentScore = 0;
    GameData::instance->SaveEarnedCoins(kCoinsForLosing);
    return currentScore;
}

void UIScoreCoin::GetLevelScore() {
    GameData& gameData = *GameData::instance;
    gameData.SavePlayedLevelScore(
        gameData.isWon ? LevelManager::Instance().GetFullTimeScore() + kScorePerBot * BotCount() : 0);
}

void UIScoreCoin::SaveTotalScore() {
    GameData& gameData = *GameData::instance;
    SaveData& save = SaveData::Instance();
    save.SaveTotalScore(gameData.playedLevelScore);
    // A loss adds 0 to the total score but still moves progress: 100 points, or 200 with a
    // multiplier of 2.
    save.SaveTotalProgressScore(gameData.isWon ? gameData.playedLevelScore
                                               : kProgressForLosing * gameData.WholeScoreMultiplier());
}

void UIScoreCoin::SetText(int amount) {
    if (levelScoredCoins) levelScoredCoins->SetNumber(amount);
}

}  // namespace dustup
