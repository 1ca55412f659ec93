#pragma once

#include "game/core/flow/level_loader.h"

namespace dustup {

class LeaderBoard;
class LeaderBoardLevelPreviwer;
class MisteryBox;
class ProgressbarManager;
class SearchPanel;
class Text;
class UICollectionVFX;

/// The hub of the leaderboard scene. The saved menu state says which panel it opens with. After the result
/// board it runs the chain: golden box, mystery box, new map, one claim pop-up, gift boxes, next round.
/// Each panel of the chain hides itself and calls `ContinueChain`.
class PanelManager : public Component {
public:
    /// Before the panels, which look for it.
    static constexpr int kCreateOrder = -1;

    /// The newest hub.
    static inline Ref<PanelManager> instance;

    // The panels, all hidden at first.
    Ref<GameObject> mainPanel;
    Ref<GameObject> leaderboardPanel;
    Ref<GameObject> homeLeaderboardPanel;
    Ref<GameObject> ratingPanel;
    Ref<GameObject> newStagePanel;
    Ref<GameObject> misteryBoxPanel;
    Ref<GameObject> goldenMisteryBoxPanel;
    Ref<GameObject> panelsCanvas;  ///< Holds all of the above. It starts shown.
    Ref<GameObject> popupsPanel;   ///< Takes its place for a claim. Holds the next two, which open the wipe.
    Ref<GameObject> weaponPopupPanel;
    Ref<GameObject> skinPopupPanel;

    Ref<GameObject> weaponClaimButton;
    Ref<GameObject> skinClaimButton;
    Ref<GameObject> testLevelUpButton;  ///< These two are for developers.
    Ref<GameObject> fakeLevelInput;

    Ref<SearchPanel> searchPanel;
    Ref<LeaderBoard> leaderBoard;
    Ref<LeaderBoardLevelPreviwer> leaderBoardLevelPreviwer;
    Ref<ProgressbarManager> progressbarManager;
    Ref<MisteryBox> misteryBox;

    // What the chain has yet to show.
    bool isGoldenMisteryBox = false;
    bool isMisteryBox = false;
    bool isNewStage = false;
    bool giftPermission = true;

    Ref<GameObject> congratCharacter;

    void OnCreate() override;
    void OnStart() override;

    /// Shows the panel of the saved menu state; in the chain's state, its next step.
    void ActiveEligiblePanel();
    /// Enters the chain's state, and takes its next step.
    void ContinueChain();
    /// The chain's last step: the wipe that activates what was preloaded.
    void StartOver();

    /// Leaves the result board: preloads what comes next, and asks for a rating if one is due.
    void ActiveRatingPanel();
    /// From the home board, back to the map that it was opened on.
    void BackToHome();

    void SetCongratCharacter(GameObject& figure) { congratCharacter = figure; }

    // The wipe calls these once it has closed.
    void LoadRatingPanel();
    void LoadWeaponClaimPopup();
    void LoadSkinClaimPopup();
    void LoadHeroSkinClaimPopup();

    /// Closes the wipe for a claim pop-up if one is due. It has one try a visit.
    bool DetectPopup();
    void WeaponClaimButtonClicked();
    void SkinClaimButtonClicked();
    void ClosePopupPanels();
    void ActiveButtonContent(bool weaponClaim);
    void DisactiveButtonContent(bool weaponClaim);

    /// Plays the free level that a mystery box has given.
    void UpdateBarSession() { StartRoutine(PlayFreeLevel()); }
    void ActiveGoldenMisteryBoxPanel();
    void RewardGoldenMisteryBox() { isGoldenMisteryBox = false; }

    /// Lets the panel on show serve the triple-coins video, once, with its own button, fly-in and counter.
    void OfferTripleCoins(GameObject& button, UICollectionVFX& flyIn, Text& roundCoins);
    /// Pays three times the round's coins on top of them, and the income multiplier once more, at once.
    /// Then they fly into the header.
    void UpdateCurrentEarnedCoins();
    /// They have arrived: the round's coins count up to three times what they were.
    void StartIncreaseTriple3();

private:
    void StepChain();
    bool IsRatingDue() const;
    void OpenClaimPopup(bool weaponClaim);
    Routine PlayFreeLevel();

    Ref<UICollectionVFX> uICollectionVFX;
    Ref<Text> levelCoinsText;
    int coinsBeforeTriple = 0;  ///< The round's coins before the triple-coins video.
    bool alreadyShown = false;  ///< The rating pop-up, in this visit.
    bool popupPermission = true;
};

}  // namespace dustup
