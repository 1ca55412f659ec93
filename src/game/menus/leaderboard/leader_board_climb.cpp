/*
 * Plays the climb that the board has already stored: the row lifts, the rivals scroll past while
 * score, bar and haptic ticks run alongside, and the row settles before Placement shows the
 * buttons.
 */
#include "engine/platform/services/haptics.h"
#include "game/core/flow/maps.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/results/record.h"
#include "game/core/save/game_data.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"

namespace dustup {
namespace {

constexpr float kLiftedScale = 1.1f;
constexpr float kScrollSpeed = 500;
constexpr float kShortestScroll = 2;
constexpr float kLongestScroll = 6;
constexpr float kPauseAtTheTop = 4;

// With the game finished there is nobody left to pass, and the score runs on just for show.
constexpr int kFinishedBonus = 10000;
constexpr int kFinishedRerunBonus = 20000;

}  // namespace

Routine LeaderBoard::Climb() {
    const int places = playerInfo->rank - newIndex;
    co_await LiftPlayerRow(places, kLiftedScale);

    const float distance = RowPitch() * static_cast<float>(places);
    // A scroll of 1500 units takes 3 seconds; 600 would take 1.2 and is held at 2, and anything
    // over 3000 takes 6.
    const float seconds = std::clamp(distance / kScrollSpeed, kShortestScroll, kLongestScroll);
    CountTo(newIndex, ScoreToShowOff(), seconds);
    if (!goNext || GameData::instance->GetPlayerStage() >= kMapCount) {
        leaderBoardLevelPreviwer->Require<ProgressbarManager>().StartProcess(seconds);
    }

    // Already at the new place, so there is nothing to scroll and just a wait.
    if (places == 0) {
        co_await Seconds(IsGameFinished() ? seconds : kPauseAtTheTop);
    } else {
        // Started without waiting, so that the ticks, one per place, spread over the scroll.
        StartRoutine(TickPlaces(places, seconds));
        co_await PassRivals(places, seconds);
    }

    // Brings a score that ran on for show back to the stored one.
    CountTo(newIndex, ScoreToStore(), kBeat);
    co_await SettlePlayerRow(places);
    Placement();
}

int LeaderBoard::ScoreToShowOff() const {
    if (!IsGameFinished()) return ScoreToStore();
    return goNext ? newScore + kFinishedRerunBonus : playerScore + kFinishedBonus;
}

Routine LeaderBoard::TickPlaces(int places, float seconds) {
    for (int i = 0; i < places; ++i) {
        Haptics::Get().Play(Haptic::Selection);
        co_await Seconds(seconds / static_cast<float>(places));
    }
}

}  // namespace dustup
