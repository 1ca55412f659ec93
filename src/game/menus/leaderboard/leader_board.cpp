/*
 * Stores the round's climb first and animates it afterwards, so the saved standing is ahead of
 * what the rows show. StoreClimb saves the new place and score and returns the old standing, from
 * which MakeBoard builds the rows. The climb itself ends in Placement, which brings up the
 * buttons. A triple-score video goes through the same two halves again: PayTripleScore stores and
 * TripleScore shows. The player leaves through the hub's ActiveRatingPanel, unless the
 * congratulation comes up first.
 */
#include "game/menus/leaderboard/leader_board.h"

#include "engine/platform/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/core/results/record.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/claims/ui_trophy_character.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/hub/search_panel.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/menus/leaderboard/score_data.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

constexpr int kRivalsAboveNewPlace = 5;
constexpr float kFlyInDelay = 1;
constexpr float kNoThanksDelay = 2;

constexpr int kExtraClimbs = 2;
constexpr int kFinishedTripleBonus = 30000;

}  // namespace

void LeaderBoard::OnStart() {
    SetTheme();
    OfferVideos();
    // Read before SetupBoard, which derives the places per win from it. The rerun raises the saved
    // count but not this copy, so both climbs use the same places per win.
    wonRounds = GameData::instance->GetWonRounds();
    SetupBoard(false);
    CallAfter(kFlyInDelay, &LeaderBoard::StartAllVfx);
}

void LeaderBoard::SetTheme() {
    counters->SetActive(true);
    ShowKeys();
    // The round's coins are in the balance, and fly to the header in a moment.
    if (auto* flyIns = Get<LeaderboardCollectionVFX>()) flyIns->HoldEarnedCoins();

    const bool won = GameData::instance->isWon;
    winDecoration->SetActive(won);
    resultText->SetText(won ? "You won!" : "You lost!");
    for (Panel* panel : {header.Pointer(), nextButton->Get<Panel>(), loseNextButton->Get<Panel>()}) {
        panel->style.hue = won ? winHue : loseHue;
    }
}

void LeaderBoard::SetupBoard(bool updating) { MakeBoard(updating, StoreClimb(updating)); }

LeaderBoard::Standing LeaderBoard::StoreClimb(bool updating) {
    GameData& gameData = *GameData::instance;
    playerScore = SaveData::Instance().GetPreviousScore();
    // Must be read before the saves below, which overwrite both values. A stored rank outside the
    // table is brought back into it.
    const Standing before{std::clamp(gameData.GetPlayerRank(), 1, GameData::kLastRank),
                          gameData.GetRealRank()};
    const int placesPerWin = ScoreData::PlacesPerWin(wonRounds);
    // A smaller rank is better: from 40 with 3 places per win the player gets to 37, and from 2 no
    // further than 1. In a rerun PlacesOfRerun still sees the previous climb's `newIndex`, as it
    // runs before the assignment. It also saves won rounds, so it must be called once per rerun.
    newIndex = std::max(before.rank - (updating ? PlacesOfRerun(placesPerWin) : placesPerWin), 1);

    if (gameData.isWon) {
        newRealRank = before.realRank + placesPerWin * (updating ? kExtraClimbs : 1);
        newScore = ScoreData::ScoreAt(newRealRank);
        // The place and the score beside it go in one frame: a game killed between them would show the
        // player above a rival with a higher score.
        gameData.SavePlayerRank(newIndex);
        gameData.SaveRealRank(newRealRank);
        // Comes after `newScore` is set, since ScoreToStore reads it. The rerun's StoreClimb picks
        // this value up again as its starting score.
        SaveData::Instance().SavePreviousScore(ScoreToStore());
    }
    return before;
}

void LeaderBoard::MakeBoard(bool updating, Standing before) {
    // The old standing has to be passed in as `before`, because the saved one is already that of
    // the climb's end.
    leaderBoardLevelPreviwer->SetPlayerScore(newScore - playerScore + (updating ? 0 : 1));

    constexpr int kLowestRivalRank = 3;
    const int realRank = before.realRank;
    // The list reaches five places above the goal: for a new place of 37 it starts at 32.
    MakeRows({.topPlace = newIndex - kRivalsAboveNewPlace,
              .place = before.rank,
              .score = playerScore,
              .realRank = realRank,
              .realRankBelow =
                  realRank == 0 ? 0 : std::clamp(realRank, kLowestRivalRank, GameData::kLastRank - 1)});
    // After a win the climb moves the list, so the player may scroll it by hand only after a loss.
    AllowScrolling(!GameData::instance->isWon);

    auto& flyIns = Require<LeaderboardCollectionVFX>();
    // A loss leaves `newScore` at 0, and the difference would be negative; the floor makes it
    // nothing earned.
    flyIns.playerEarnedScore = std::max(newScore - playerScore, 0);
    flyIns.playerScoreText = playerInfo->GetScoreText();
}

void LeaderBoard::StartAllVfx() {
    auto& flyIns = Require<LeaderboardCollectionVFX>();
    flyIns.StartPlayEarnedCoinsCollectVfx();
    if (GameData::instance->isWon) flyIns.StartPlayXPCollectVfx();
}

// --- After the climb ---

void LeaderBoard::Placement() {
    // The rerun's climb ends here: no more videos are offered, and one button leads on. After a
    // first climb the check for a finished game waits for the no-thanks button, or for a quicker
    // tap.
    if (goNext) {
        ActiveLoseNextButton();
        CheckGameFinished();
        return;
    }
    nextButton->Owner().SetActive(true);
    adButton->SetActive(true);
    tripleCoinsButton->SetActive(true);
    CallAfter(kNoThanksDelay, &LeaderBoard::ActiveNoThanksButton);
}

/// One more than the rival whose place the player took.
int LeaderBoard::ScoreToStore() const { return GameData::instance->isWon ? newScore + 1 : playerScore; }

void LeaderBoard::ActiveNoThanksButton() {
    // A withheld permission skips this one call and is given back by it; the button then stays
    // hidden until EnableNextThanksButtons shows it. Once the rerun is under way it is not wanted
    // at all.
    if (!std::exchange(noThanksPermission, true) || goNext) return;
    thanksButton->Owner().SetActive(true);
    CheckGameFinished();
}

bool LeaderBoard::IsGameFinished() {
    return Prefs::Get().HasKey(GameData::kGameFinishedKey) &&
           Prefs::Get().GetInt(GameData::kNewGamePlusKey) != 1;
}

bool LeaderBoard::CheckGameFinished() {
    if (newIndex != 1 || !GameData::instance->isWon) return false;
    Prefs::Get().SetInt(GameData::kNewGamePlusTakenKey, 0);
    // The key makes the congratulation a one-time event. A later check returns false, and
    // NoThansButtonClicked then leaves the board as usual.
    if (Prefs::Get().HasKey(GameData::kGameFinishedKey)) return false;

    Prefs::Get().SetInt(GameData::kGameFinishedKey, 1);
    congratPanel->SetActive(true);
    congratPanel->Require<UITrophyCharacter>().LoadTropheyCharacter();
    // The congratulation can come before ActiveRatingPanel has had a chance to preload the next
    // map, so the loading starts here.
    PanelManager::instance->searchPanel->FindEligibileScene(false);
    return true;
}

void LeaderBoard::NoThansButtonClicked() {
    // A player who is quicker than the no-thanks button has reached the top all the same.
    if (!CheckGameFinished()) LoseMenuNextButtonClicked();
}

void LeaderBoard::LoseMenuNextButtonClicked() {
    HideButtons();
    PanelManager::instance->ActiveRatingPanel();
}

// --- Videos ---

void LeaderBoard::OfferVideos() {
    PanelManager::instance->OfferTripleCoins(*tripleCoinsButton, Require<UICollectionVFX>(),
                                             *leaderBoardLevelPreviwer->earnedCoinText);

    AdsController::instance->OfferTripleScore(*this);
}

void LeaderBoard::WatchTripleScoreRewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::TripleScore);
}
void LeaderBoard::WatchTripleCoinsRewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::TripleX);
}

void LeaderBoard::PayTripleScore() {
    // In the frame of the video's reward, so that a game killed before the rerun keeps it.
    if (IsGameFinished()) {
        // With the game finished there is no climb to store. The empty `rerunFrom` tells
        // TripleScore to leave the rows as they are.
        SaveData::Instance().SaveTotalScore(playerScore + kFinishedTripleBonus);
        rerunFrom.reset();
    } else {
        // Two more shares of the round's score, to go with the two extra climbs: a round of 400
        // passes on 800.
        SaveData::Instance().SaveTotalScore(kExtraClimbs * GameData::instance->playedLevelScore);
        rerunFrom = StoreClimb(true);
    }
}

void LeaderBoard::TripleScore() {
    // Tells the climb that follows that it is the rerun, which changes its show score and the
    // buttons at its end.
    goNext = true;
    nextButton->interactable = false;
    // The exchange empties `rerunFrom`, so one payment rebuilds the board once.
    if (rerunFrom) MakeBoard(true, *std::exchange(rerunFrom, std::nullopt));
}

/// Each climb of the rerun counts as a round won. From the top two places one is enough.
int LeaderBoard::PlacesOfRerun(int placesPerWin) {
    // With 3 places per win, a player at 10 gets 6 places and two won rounds, and a player at 2
    // gets 3 places and one.
    const int climbs = newIndex > 2 ? kExtraClimbs : 1;
    for (int i = 0; i < climbs; ++i) GameData::instance->SaveWonRounds();
    return climbs * placesPerWin;
}

// --- Buttons ---

void LeaderBoard::DisableNextThanksButtons() {
    noThanksPermission = false;
    DisactiveNextThanksButtons();
}

void LeaderBoard::DisableInteractableNextThanksButtons() {
    // Unlike the method above, this leaves the buttons in sight and just stops their taps.
    noThanksPermission = false;
    nextButton->interactable = thanksButton->interactable = false;
}

void LeaderBoard::EnableNextThanksButtons() {
    noThanksPermission = true;
    // Undoes both ways of disabling, so the caller need not know whether the buttons were hidden
    // or locked.
    for (Button* button : {nextButton.Pointer(), thanksButton.Pointer()}) {
        button->interactable = true;
        button->Owner().SetActive(true);
    }
}

void LeaderBoard::DisactiveNextThanksButtons() {
    nextButton->Owner().SetActive(false);
    thanksButton->Owner().SetActive(false);
}

void LeaderBoard::ActiveLoseNextButton() { loseNextButton->Owner().SetActive(true); }

void LeaderBoard::HideButtons() {
    // Drops a no-thanks button that is still waiting for its delay, which would otherwise appear
    // after the board was left.
    CancelCalls();
    DisactiveNextThanksButtons();
    loseNextButton->Owner().SetActive(false);
    adButton->SetActive(false);
    tripleCoinsButton->SetActive(false);
}

void LeaderBoard::ActiveButtonContent() { ShowWaitingMark(*adButton, false); }
void LeaderBoard::DisactiveButtonContent() { ShowWaitingMark(*adButton, true); }

}  // namespace dustup
