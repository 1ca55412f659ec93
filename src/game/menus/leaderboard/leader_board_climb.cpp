#include "engine/base/lists.h"
#include "engine/platform/services/haptics.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/flow/maps.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/results/record.h"
#include "game/core/save/game_data.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"

namespace dustup {
namespace {

constexpr float kBeat = 0.5f;  ///< Of the lift, the rivals' slide and the landing.
constexpr float kLiftedScale = 1.1f;
constexpr float kRestingScale = 0.9f;

constexpr float kScrollSpeed = 500;
constexpr float kShortestScroll = 2;
constexpr float kLongestScroll = 6;
constexpr float kPauseAtTheTop = 4;

// With the game finished there is nobody left to pass, and the score runs on just for show.
constexpr int kFinishedBonus = 10000;
constexpr int kFinishedRerunBonus = 20000;

}  // namespace

Routine LeaderBoard::Climb() {
    const int places = rank - newIndex;
    const std::span<const Ref<Record>> passed = std::span(rivalsAbove).last(places);
    const int newSiblingIndex = Count(rivalsAbove) - places;
    LiftPlayerRow(passed);
    co_await Seconds(kBeat);

    const float distance = RowPitch() * static_cast<float>(places);
    const float seconds = std::clamp(distance / kScrollSpeed, kShortestScroll, kLongestScroll);
    CountUp(seconds);
    if (!goNext || GameData::instance->GetPlayerStage() >= kMapCount) {
        leaderBoardLevelPreviwer->Require<ProgressbarManager>().StartProcess(seconds);
    }

    if (places == 0) {
        co_await Seconds(IsGameFinished() ? seconds : kPauseAtTheTop);
    } else {
        StartRoutine(TickPlaces(places, seconds));
        Scroll(distance, seconds);
        co_await Seconds(seconds);

        for (const Record* rival : passed) {
            GameObject& row = rival->Owner();
            StartTween(row, kBeat).LocalMoveYTo(row.LocalPosition().y - RowPitch()).With(scrollEase);
        }
        co_await Seconds(kBeat);
    }

    StartTween(playerInfo->Owner(), kBeat).ScaleTo(Vec3(kRestingScale)).With(scaleEase);
    co_await Seconds(kBeat);
    SettlePlayerRow(newSiblingIndex);
    Placement();
}

void LeaderBoard::LiftPlayerRow(std::span<const Ref<Record>> passed) {
    Content().Require<LayoutGroup>().SetEnabled(false);
    playerInfo->Owner().SetParent(maskParent);
    for (Record* rival : passed) rival->ChangeRank();
    StartTween(playerInfo->Owner(), kBeat).ScaleTo(Vec3(kLiftedScale)).With(scaleEase);
}

void LeaderBoard::CountUp(float seconds) {
    int finalScore = newScore + 1;
    if (IsGameFinished()) finalScore = goNext ? newScore + kFinishedRerunBonus : playerScore + kFinishedBonus;

    StartTween(seconds)
        .Value(static_cast<float>(rank), static_cast<float>(newIndex),
               [this](float place) { playerInfo->SetRank(static_cast<int>(place)); })
        .Value(static_cast<float>(playerScore), static_cast<float>(finalScore),
               [this](float score) { playerInfo->GetScoreText().SetNumber(static_cast<int>(score)); })
        .With(scrollEase);
}

Routine LeaderBoard::TickPlaces(int places, float seconds) {
    for (int i = 0; i < places; ++i) {
        Haptics::Get().Play(Haptic::Selection);
        co_await Seconds(seconds / static_cast<float>(places));
    }
}

/// The list runs down under the player's row. Once its top is in view, the row rises for the rest of the way.
void LeaderBoard::Scroll(float distance, float seconds) {
    const float listShare = std::min(distance, scrollRect->content->AnchoredPosition().y);
    GameObject& row = playerInfo->Owner();
    StartTween(Content(), seconds).LocalMoveYTo(Content().LocalPosition().y - listShare).With(scrollEase);
    StartTween(row, seconds).LocalMoveYTo(row.LocalPosition().y + distance - listShare).With(scrollEase);
}

void LeaderBoard::SettlePlayerRow(int siblingIndex) {
    playerInfo->Owner().SetParent(&Content());
    playerInfo->Owner().SetSiblingIndex(siblingIndex);
    Content().Require<LayoutGroup>().SetEnabled(true);
}

float LeaderBoard::RowPitch() const {
    return playerInfo->Require<RectTransform>().Size().y + Content().Require<LayoutGroup>().spacing.y;
}

}  // namespace dustup
