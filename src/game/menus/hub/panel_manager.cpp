/*
 * Decides what the leaderboard scene shows next. The saved panel state picks the opening panel,
 * and in the chain state StepChain shows one step and returns; a panel moves things on by calling
 * ContinueChain. The rating and the claims take a detour: a load type is set, the wipe closes, and
 * the matching Load method then opens the pop-up behind it. The videos work in two halves too: an
 * offer registers what to pay, and a button or another panel later plays the video of that type.
 */
#include "game/menus/hub/panel_manager.h"

#include "engine/base/lists.h"
#include "engine/ui/text.h"
#include "game/core/flow/panel_loader.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "game/economy/claims/item_claim.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/skin_applier.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/hub/search_panel.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/counter_roll.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

using LoadType = LevelLoader::LoadType;

constexpr std::string_view kHeroOfferedKey = "HERO_SKIN_STATE";
constexpr int kHeroOfferSession = 5;
constexpr int kRoundsPerWeaponOffer = 4;
constexpr int kRoundsPerSkinOffer = 7;

constexpr int kFirstRatingRound = 2;
constexpr int kRoundsPerRating = 16;

constexpr float kFreeLevelBeat = 1;
constexpr float kFreeLevelAftermath = 4.5f;

// The session must match exactly, so the offer lapses if session 5 passes without it. It also
// needs the key to be 0 and at least one exotic skin not yet owned.
bool IsHeroOfferDue() {
    const auto unowned = [](int id) { return !SaveData::Instance().HasPurchasedItem(id); };
    return GameData::instance->GetBarSession() == kHeroOfferSession &&
           Prefs::Get().GetInt(kHeroOfferedKey) == 0 && AnyOf(GlobalData::instance->ExoticUniqueIds, unowned);
}

// At most one claim comes out, the first that matches. After 8 rounds it is a weapon, after 7 a
// skin unless all are claimed, after 5 nothing; after 28, which both 4 and 7 divide, the weapon
// wins.
std::optional<LoadType> DueClaim() {
    const int rounds = GameData::instance->GetWonRounds() + GameData::instance->GetLostRounds();
    if (IsHeroOfferDue()) return LoadType::HeroSkinPanel;
    if (rounds != 0 && rounds % kRoundsPerWeaponOffer == 0) return LoadType::WeaponPanel;
    if (rounds % kRoundsPerSkinOffer == 0 && !SaveData::Instance().AllSkinsClaimed())
        return LoadType::SkinPanel;
    return std::nullopt;
}

void CloseWipeFor(LoadType next) {
    // The type goes in before the wipe starts, so that it is in place when the wipe has closed.
    LevelLoader::instance->loadType = next;
    LevelLoader::instance->ActiveLoading(true);
}

}  // namespace

void PanelManager::OnCreate() {
    // A hub left from before is destroyed first, so that `instance` refers to the newest one.
    if (instance) instance->Destroy();
    instance = this;
    testLevelUpButton->SetActive(LevelLoader::instance->testButtons);
    fakeLevelInput->SetActive(LevelLoader::instance->testButtons);
}

void PanelManager::OnStart() {
    GetOrStoreInt(kHeroOfferedKey, 0);
    SpawnDialog(kToastResource);
    ActiveEligiblePanel();
}

// --- Routing ---

void PanelManager::ActiveEligiblePanel() {
    switch (GameData::instance->GetUIPanelState()) {
        case GameData::kResultPanel: mainPanel->SetActive(true); break;
        case GameData::kResultBoard: leaderboardPanel->SetActive(true); break;
        case GameData::kPanelChain: StepChain(); break;
        case GameData::kHomeBoard: homeLeaderboardPanel->SetActive(true); break;
        default: break;
    }
}

void PanelManager::ContinueChain() {
    // Stored before the step is taken, so that a scene opened again in this state resumes the
    // chain and not the result board.
    GameData::instance->SetUIPanelState(GameData::kPanelChain);
    StepChain();
}

void PanelManager::StepChain() {
    // The order of these tests is the order of the chain, and each one returns, so one call shows
    // one thing. The golden flag is cleared here. The next two are merely read, so they must be
    // cleared elsewhere before ContinueChain, or the same panel would open again.
    if (std::exchange(isGoldenMisteryBox, false)) return goldenMisteryBoxPanel->SetActive(true);
    if (isMisteryBox) return misteryBoxPanel->SetActive(true);
    if (isNewStage) return newStagePanel->SetActive(true);
    // DetectPopup stands last because it spends the visit's one try: a permission that is off
    // stops the test before that.
    if (popupPermission && GameData::instance->popupPermission && DetectPopup()) return;
    if (giftPermission && LevelLoader::instance->GiftScene()) return LevelLoader::instance->LoadGiftScene();
    StartOver();
}

void PanelManager::StartOver() {
    ratingPanel->SetActive(false);
    leaderboardPanel->SetActive(false);
    CloseWipeFor(LoadType::Scene);
}

void PanelManager::BackToHome() {
    // The index must be set before LoadLevel, or the loader would still hold another one.
    LevelLoader::instance->SetIndex(Prefs::Get().GetInt(PanelLoader::PREVIOUS_LEVEL));
    LevelLoader::instance->LoadLevel(true);
}

// --- Rating ---

void PanelManager::ActiveRatingPanel() {
    // Loading starts before the rating and the rest of the chain, so that it can go on while the
    // player is busy with them.
    if (LevelLoader::instance->GiftScene()) {
        LevelLoader::instance->LoadMenuScene(MenuScene::Gift, false);
    } else {
        searchPanel->FindEligibileScene(false);
    }

    if (IsRatingDue()) {
        // The chain is not lost here: the rating panel calls ContinueChain when it closes.
        CloseWipeFor(LoadType::RatingPanel);
    } else {
        ContinueChain();
    }
}

// Rounds 2, 16, 32, 48 and so on qualify. The test for a positive round is needed because 0 % 16
// is 0 as well.
bool PanelManager::IsRatingDue() const {
    const int round = SaveData::Instance().GetGameRounds();
    const bool ratingRound = round == kFirstRatingRound || (round > 0 && round % kRoundsPerRating == 0);
    return ratingRound && !alreadyShown && SaveData::Instance().GetRateState() != 1;
}

void PanelManager::LoadRatingPanel() {
    // The chain goes on after the rating, and this makes it pass over the claim step: a visit that
    // asks for a rating offers no claim.
    popupPermission = false;
    alreadyShown = true;
    ratingPanel->SetActive(true);
    LevelLoader::instance->DisactiveLoading();
}

// --- Claim pop-ups ---

bool PanelManager::DetectPopup() {
    // Spent even if nothing is due, so that the next pass through StepChain moves on to the gifts.
    popupPermission = false;
    const std::optional<LoadType> claim = DueClaim();
    if (!claim) return false;

    // Marked when the offer is made, not when it is accepted, so that a player who declines is not
    // asked again.
    if (claim == LoadType::HeroSkinPanel) Prefs::Get().SetInt(kHeroOfferedKey, 1);
    CloseWipeFor(*claim);
    return true;
}

void PanelManager::LoadWeaponClaimPopup() {
    // Opening comes first because it activates the claim figure, which the preview then dresses.
    OpenClaimPopup(true);
    WeaponPreview::Instance().PreviewClaimWeapon(ItemClaim::Instance().GetWeaponItemUniqueId());
    SkinApplier::Instance().ApplyCurrentSkin();
}

void PanelManager::LoadSkinClaimPopup() {
    OpenClaimPopup(false);
    SkinApplier::Instance().PreviewGiantAndPeopleSkin(ItemClaim::Instance().GetGiantPeopleItemUniqueId());
}

void PanelManager::LoadHeroSkinClaimPopup() {
    OpenClaimPopup(false);
    SkinApplier::Instance().PreviewExoticSkin(ItemClaim::Instance().GetExoticItemUniqueId());
}

/// No other panel can follow a claim.
void PanelManager::OpenClaimPopup(bool weaponClaim) {
    panelsCanvas->SetActive(false);
    popupsPanel->SetActive(true);
    (weaponClaim ? weaponPopupPanel : skinPopupPanel)->SetActive(true);
    SkinApplier::Instance().GetClaimCharacter(weaponClaim).SetActive(true);

    // The hero skin takes the skin branch too, and so shares its panel, its button, its video type
    // and its grant. The lambdas copy `grant` and `weaponClaim`, as they run long after this
    // method has returned.
    const auto grant = weaponClaim ? &ItemClaim::ClaimRandomWeapon : &ItemClaim::ClaimTheSkin;
    AdsController::instance->Offer(weaponClaim ? RewardedType::WeaponClaim : RewardedType::SkinClaim, *this,
                                   {.wait = [this, weaponClaim] { DisactiveButtonContent(weaponClaim); },
                                    .restore = [this, weaponClaim] { ActiveButtonContent(weaponClaim); },
                                    .reward = [grant] { (ItemClaim::Instance().*grant)(); }});
}

void PanelManager::WeaponClaimButtonClicked() {
    AdsController::instance->ShowRewardedVideo(RewardedType::WeaponClaim);
}
void PanelManager::SkinClaimButtonClicked() {
    AdsController::instance->ShowRewardedVideo(RewardedType::SkinClaim);
}

void PanelManager::ClosePopupPanels() {
    weaponPopupPanel->SetActive(false);
    skinPopupPanel->SetActive(false);
    // The claim's try is spent and the boxes and the new map came before it, so the chain ends in
    // the gift scene or in StartOver. Neither needs the hidden canvas.
    ContinueChain();
}

void PanelManager::ActiveButtonContent(bool weaponClaim) {
    ShowWaitingMark(*(weaponClaim ? weaponClaimButton : skinClaimButton), false);
}
void PanelManager::DisactiveButtonContent(bool weaponClaim) {
    ShowWaitingMark(*(weaponClaim ? weaponClaimButton : skinClaimButton), true);
}

// --- Mystery boxes ---

Routine PanelManager::PlayFreeLevel() {
    // All waits are in real time, 6.5 seconds in total: one before the level is shown, one before
    // the bar starts, and 4.5 from there. The bar is given 1 second, which leaves about 3.5 to
    // look at the result.
    co_await RealSeconds(kFreeLevelBeat);
    leaderBoardLevelPreviwer->ShowLevel();
    leaderBoardLevelPreviwer->StartUpdatingUnlockItemsCoroutine();
    progressbarManager->SetFreeLevel();
    progressbarManager->Initializing();

    co_await RealSeconds(kFreeLevelBeat);
    progressbarManager->StartProcess(kFreeLevelBeat);

    co_await RealSeconds(kFreeLevelAftermath);
    if (misteryBox->isGolden) {
        ActiveGoldenMisteryBoxPanel();
    } else {
        leaderBoard->ActiveLoseNextButton();
    }
}

void PanelManager::ActiveGoldenMisteryBoxPanel() {
    // StepChain tests this flag first, so the golden box opens ahead of whatever else is waiting.
    isGoldenMisteryBox = true;
    ContinueChain();
}

// --- Triple coins ---

void PanelManager::OfferTripleCoins(GameObject& button, UICollectionVFX& flyIn, Text& roundCoins) {
    // Kept for later: the reward starts this fly-in, and its arrival event starts the roll of this
    // counter. The reward also holds a reference to `button`, which must therefore live as long as
    // the offer can pay.
    uICollectionVFX = flyIn;
    levelCoinsText = roundCoins;
    flyIn.TripleCoinsArrived.Subscribe(this, &PanelManager::StartIncreaseTriple3);

    const auto reward = [this, &button] {
        button.SetActive(false);
        UpdateCurrentEarnedCoins();
    };
    AdsController::instance->Offer(RewardedType::TripleX, *this, {.reward = reward});
}

void PanelManager::UpdateCurrentEarnedCoins() {
    // In the frame of the video's reward, so that a game killed while they fly keeps them.
    GameData& gameData = *GameData::instance;
    // The balance is read on both sides of the save, because the income multiplier can make the
    // gain differ from three times the coins. With 50 coins, 150 are passed on; if the balance
    // then goes from 1000 to 1300, 300 fly to the header, while the round's counter rolls from 50
    // to 150.
    const int before = SaveData::Instance().GetCurrentScoredCoins();
    coinsBeforeTriple = gameData.earnedCoins;
    gameData.SaveEarnedCoins(3 * coinsBeforeTriple);
    uICollectionVFX->StartCollectingTriple3(true, SaveData::Instance().GetCurrentScoredCoins() - before);
}

void PanelManager::StartIncreaseTriple3() {
    StartRoutine(RollCounter(levelCoinsText, coinsBeforeTriple, 3 * coinsBeforeTriple));
}

}  // namespace dustup
