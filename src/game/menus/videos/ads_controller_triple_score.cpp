/*
 * Runs the leaderboard's triple-score offer, from the wait for the video to the payout and the
 * replayed display. The callbacks given to Offer share `leaderBoard`, the request time and the
 * time-out routine, so OfferTripleScore stores the board before it builds them. Waiting stamps the
 * time and starts the time-out, and restoring stops it. The reward pays first and then lets
 * RegenerateRecords rerun the display.
 */
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"

namespace dustup {
namespace {

constexpr float kTimeOutSeconds = 2;
constexpr std::chrono::seconds kRerunDelay{4};

}  // namespace

void AdsController::OfferTripleScore(LeaderBoard& board) {
    leaderBoard = board;
    const auto wait = [this] {
        leaderBoard->DisactiveButtonContent();
        DisableInteractionOfButtons();
        tripleScoreRequestTime = WallClock::Get().Now();
        tripleScoreTimeOut = StartRoutine(TripleScoreTimeOut());
    };
    const auto restore = [this] {
        if (tripleScoreTimeOut) tripleScoreTimeOut->Stop();
        leaderBoard->ActiveButtonContent();
    };
    Offer(RewardedType::TripleScore, board,
          {.wait = wait,
           .restore = restore,
           .reward =
               [this] {
                   leaderBoard->PayTripleScore();
                   StartRoutine(RegenerateRecords());
               },
           .unpaid = [this] { leaderBoard->EnableNextThanksButtons(); }});
}

void AdsController::DisableNextThanksButtons() const {
    if (leaderBoard) leaderBoard->DisableNextThanksButtons();
}

void AdsController::DisableInteractionOfButtons() const {
    if (leaderBoard) leaderBoard->DisableInteractableNextThanksButtons();
}

/// The way out if the video neither starts nor fails. While one plays, the game's clocks stand still.
Routine AdsController::TripleScoreTimeOut() {
    co_await RealSeconds(kTimeOutSeconds);
    if (leaderBoard) leaderBoard->EnableNextThanksButtons();
}

Routine AdsController::RegenerateRecords() {
    // The routine keeps its own reference, so a later offer that replaces `leaderBoard` cannot
    // redirect it after the wait.
    const Ref<LeaderBoard> board = leaderBoard;
    board->HideButtons();

    using FloatSeconds = std::chrono::duration<float>;
    // The delay counts from the request, not the reward: 1.5 s after it, 2.5 s are left. A wall
    // clock set back by 10 s would give more than 4, so the next line caps the wait.
    const FloatSeconds left = kRerunDelay - (WallClock::Get().Now() - tripleScoreRequestTime);
    co_await RealSeconds(std::min<FloatSeconds>(left, kRerunDelay).count());
    if (!board) co_return;

    board->TripleScore();
    board->Require<LeaderboardCollectionVFX>().StartPlayRewardedXPCollectVfx();
}

}  // namespace dustup
