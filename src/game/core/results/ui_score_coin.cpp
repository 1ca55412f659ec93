#include "game/core/results/ui_score_coin.h"

#include "engine/base/lists.h"
#include "game/core/save/game_data.h"
#include "game/fighters/ai/ai_manager.h"

namespace dustup {
namespace {

constexpr int kCoinsPerBot = 100;
constexpr int kCoinsForALoss = 50;

}  // namespace

int UIScoreCoin::ScoreOnPlayerWin() {
    currentScore = kCoinsPerBot * Count(AiManager::Instance().aiBrains);
    GameData::instance->SaveEarnedCoins(currentScore);
    return currentScore;
}

int UIScoreCoin::ScoreOnPlayerLose() {
    currentScore = 0;
    GameData::instance->SaveEarnedCoins(kCoinsForALoss);
    return currentScore;
}

}  // namespace dustup
