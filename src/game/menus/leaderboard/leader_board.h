#pragma once

#include <optional>

#include "engine/ui/panel_style.h"
#include "game/menus/leaderboard/ranking_list.h"

namespace dustup {

class LeaderBoardLevelPreviwer;
class Panel;

/// The result board that follows every round. After a win the score flies to the player's row, which then
/// climbs past its rivals; a video buys two more such climbs. Reaching the top finishes the game.
/// Its object carries a `LeaderboardCollectionVFX` and a `UICollectionVFX`.
class LeaderBoard : public RankingList {
public:
    /// After the level card and the fly-ins, whose first texts it replaces.
    static constexpr int kStartOrder = 1;

    // All hidden at first, and so is `nextButton`.
    Ref<Button> thanksButton;
    Ref<Button> loseNextButton;  ///< The only way on after a loss, a rerun or a free level.
    Ref<GameObject> adButton;    ///< For the triple score.
    Ref<GameObject> tripleCoinsButton;
    Ref<GameObject> counters;
    Ref<GameObject> winDecoration;
    Ref<GameObject> congratPanel;

    Ref<Panel> header;
    Ref<Text> resultText;
    Hue winHue;  ///< Of the header and the next buttons.
    Hue loseHue;

    Ref<LeaderBoardLevelPreviwer> leaderBoardLevelPreviwer;

    int newRealRank = 0;

    void OnStart() override;

    /// Works out and stores the round's climb, and makes the rows from before it. `updating` is for the
    /// rerun.
    void SetupBoard(bool updating);
    /// Shows the climb.
    void PlayerPlacement() { StartRoutine(Climb()); }

    void WatchTripleScoreRewardedVideo();
    void WatchTripleCoinsRewardedVideo();
    /// Stores what the triple-score video pays, in the frame in which it pays: the score, and the climb of
    /// the rerun.
    void PayTripleScore();
    /// Sets up the rerun that the video has paid for. The rewarded score's fly-in then starts its climb.
    void TripleScore();

    // Both leave the board.
    void NoThansButtonClicked();
    void LoseMenuNextButtonClicked();

    /// These two also keep back a no-thanks button that has yet to appear.
    void DisableNextThanksButtons();
    void DisableInteractableNextThanksButtons();
    void EnableNextThanksButtons();
    void DisactiveNextThanksButtons();
    void ActiveLoseNextButton();
    /// All of them, and for good unless one is shown again by name.
    void HideButtons();

    void ActiveButtonContent();
    void DisactiveButtonContent();

private:
    /// The player's places before a climb.
    struct Standing {
        int rank = 0;
        int realRank = 0;
    };

    static bool IsGameFinished();

    /// Works out and stores the climb, and says where it starts.
    Standing StoreClimb(bool updating);
    /// Makes the rows from before the climb.
    void MakeBoard(bool updating, Standing before);

    void SetTheme();
    void OfferVideos();
    int PlacesOfRerun(int placesPerWin);
    void StartAllVfx();

    // The climb is in leader_board_climb.cpp.
    Routine Climb();
    int ScoreToShowOff() const;
    Routine TickPlaces(int places, float seconds);

    void Placement();
    int ScoreToStore() const;
    void ActiveNoThanksButton();
    /// True if it has brought up the congratulation.
    bool CheckGameFinished();

    int wonRounds = 0;    ///< As the board found them.
    int newIndex = 0;     ///< The place after the climb.
    int playerScore = 0;  ///< From before it.
    int newScore = 0;
    bool goNext = false;                ///< The rerun is under way.
    std::optional<Standing> rerunFrom;  ///< A rerun that is paid for and stored, and yet to be shown.
    bool noThanksPermission = true;
};

}  // namespace dustup
