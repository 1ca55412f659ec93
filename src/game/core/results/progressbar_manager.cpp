/*
 * Moves the level bar from its stored fill to the point this round earns. `Initializing` loads the
 * stored state and works out the target, `StartProcess` animates towards it, and `FinishFill`
 * either stores the new points or levels up and empties the bar. Nothing is stored until the tween
 * completes.
 */
#include "game/core/results/progressbar_manager.h"

#include "engine/ui/image.h"
#include "game/core/flow/maps.h"
#include "game/core/save/game_data.h"
#include "game/core/save/stored_values.h"
#include "game/economy/rewards/grant_manager.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/menus/missions/missions_report_listener.h"

namespace dustup {
namespace {

constexpr float kPointsForWin = 2;
constexpr float kPointsForLoss = 1;

void StoreBar(float points, float fraction) {
    Prefs::Get().SetFloat(GameData::kProgressBarValueKey, points);
    Prefs::Get().SetFloat(GameData::kProgressStartValueKey, fraction);
}

}  // namespace

void ProgressbarManager::Initializing() {
    progressBarValue = GetOrStoreFloat(GameData::kProgressBarValueKey, 0);
    // The drawn fraction is stored separately from the points and is used as it stands, not worked
    // out again from the bar's maximum.
    FillProgressBar(GetOrStoreFloat(GameData::kProgressStartValueKey, 0));
    if (IsNothingLeftToUnlock()) {
        progressBarValue = 1;
        FillProgressBar(1);
        lockImage->SetActive(false);
    }

    // With 3 points stored, a win and a maximum of 10, the target is (3 + 2) / 10 = 0.5. A free
    // level skips the sum and aims at 1.
    valueToGo = isFreeLevel ? 1 : Clamp01(PointsAfterRound() / GameData::instance->GetBarMax());
    progressBarHalfAlpha->fillAmount = valueToGo;
}

void ProgressbarManager::StartProcess(float time) {
    // Loading again here picks up a `SetFreeLevel` call made since creation.
    Initializing();
    StartTween(time)
        .Value(progressBar->fillAmount, valueToGo, [this](float fill) { FillProgressBar(fill); })
        .OnComplete([this] { FinishFill(); });
}

void ProgressbarManager::FinishFill() {
    if (valueToGo < 1) {
        // The sum is taken afresh from `isWon`, which must still describe this round when the fill
        // ends.
        StoreBar(PointsAfterRound(), valueToGo);
    } else {
        LevelUp();
        StoreBar(0, 0);
    }
}

void ProgressbarManager::LevelUp() {
    Card().UnlockMap();
    grantManager->GrantItems();
    GameData::instance->UpdateBarSession();
    GameData::instance->UpdateMisteryCounter();
    ReportMissions(Mission::DailyLevelUp, Mission::WeeklyLevelUp);
}

void ProgressbarManager::FakeLevelUp(int fakeLevel) {
    LogInfo("Fake Level: {}", fakeLevel);
    // Each pass is a full level-up, with its unlock, grant and mission reports. The stored bar is
    // left alone.
    for (int i = 0; i < fakeLevel; ++i) LevelUp();
    GameData::instance->OpenFakeData(fakeLevel);
}

void ProgressbarManager::SetNewUnlockItems() { Card().SetUnlockedItems(); }

void ProgressbarManager::FillProgressBar(float val) { progressBar->fillAmount = val; }

LeaderBoardLevelPreviwer& ProgressbarManager::Card() const { return Require<LeaderBoardLevelPreviwer>(); }

bool ProgressbarManager::IsNothingLeftToUnlock() const {
    return Owner().GetInParents<LeaderBoard>()->newRealRank == GameData::kLastRank &&
           GameData::instance->GetPlayerStage() >= kMapCount;
}

float ProgressbarManager::PointsAfterRound() const {
    return progressBarValue + (GameData::instance->isWon ? kPointsForWin : kPointsForLoss);
}

}  // namespace dustup
