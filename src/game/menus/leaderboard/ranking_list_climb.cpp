/*
 * Animates the player's row past its nearest rivals. The row is lifted out of the list, the list
 * and the row move, and then the row is put back at its new index. The layout group is off from
 * the lift to the landing, so the steps must all run, in that order and with the same number of
 * places.
 */
#include "engine/base/lists.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "game/core/results/record.h"
#include "game/menus/leaderboard/ranking_list.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kRestingScale = 0.9f;

}  // namespace

// There must be at least this many rivals above, since the nearest ones are taken from the end of
// that list.
Routine RankingList::LiftPlayerRow(int places, float scale) {
    // An active layout group would arrange the remaining rows again as soon as the player's row
    // leaves.
    Content().Require<LayoutGroup>().SetEnabled(false);
    playerInfo->Owner().SetParent(maskParent);
    for (Record* rival : NearestRivals(places)) rival->ChangeRank();

    StartTween(playerInfo->Owner(), kBeat).ScaleTo(Vec3(scale)).With(scaleEase);
    co_await Seconds(kBeat);
}

void RankingList::CountTo(int place, int score, float seconds) {
    // One fraction for both, since a float cannot hold every score.
    const auto between = [](double from, double to, float t) {
        // Cut to a whole number: from 20 to 15, halfway gives 17.5 and shows 17. At 1 the result
        // is exactly the target.
        return static_cast<int>(from + (to - from) * t);
    };
    const int placeBefore = playerInfo->rank;
    const int scoreBefore = ShownNumber(playerInfo->GetScoreText());

    // An earlier roll on this text would otherwise go on writing to the same place and score.
    CancelTweens(playerInfo->GetScoreText().Owner());
    StartTween(playerInfo->GetScoreText().Owner(), seconds).With(scrollEase).Value(0, 1, [=, this](float t) {
        playerInfo->SetRank(between(placeBefore, place, t));
        playerInfo->GetScoreText().SetNumber(between(scoreBefore, score, t));
    });
}

/// The list runs down under the player's row. Once its top is in view, the row rises for the rest of the way.
/// Then the rivals close the gap that it left.
Routine RankingList::PassRivals(int places, float seconds) {
    const auto move = [this](GameObject& object, float height, float time) {
        StartTween(object, time).LocalMoveYTo(object.LocalPosition().y + height).With(scrollEase);
    };
    const float distance = RowPitch() * static_cast<float>(places);
    // With a pitch of 110 and 3 places the distance is 330. If the list is scrolled by 200, it
    // runs down 200 and the row rises the other 130.
    const float listShare = std::min(distance, scrollRect->content->AnchoredPosition().y);
    move(Content(), -listShare, seconds);
    move(playerInfo->Owner(), distance - listShare, seconds);
    co_await Seconds(seconds);

    for (const Record* rival : NearestRivals(places)) move(rival->Owner(), -RowPitch(), kBeat);
    co_await Seconds(kBeat);
}

Routine RankingList::SettlePlayerRow(int places) {
    StartTween(playerInfo->Owner(), kBeat).ScaleTo(Vec3(kRestingScale)).With(scaleEase);
    co_await Seconds(kBeat);

    // The passed rivals are dropped first, because the count that is left is the row's new index.
    // With 10 rivals above and 3 passed, the row lands at index 7.
    rivalsAbove.resize(Count(rivalsAbove) - places);
    playerInfo->Owner().SetParent(&Content());
    playerInfo->Owner().SetSiblingIndex(Count(rivalsAbove));
    // Comes last, so that the group lays out the rows in their final order.
    Content().Require<LayoutGroup>().SetEnabled(true);
}

float RankingList::RowPitch() const {
    // Takes the rivals' rows to be as tall as the player's.
    return playerInfo->Require<RectTransform>().Size().y + Content().Require<LayoutGroup>().spacing.y;
}

}  // namespace dustup
