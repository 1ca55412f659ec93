/*
 * Drives the reward panels for the regular box, the golden box and a new map; grantType and the
 * references that are set decide which parts act. Opening a box goes through OpenBox, SetupPanel
 * and RevealPrize to PlayVFX, which ends in a flight of coins or goin, or in the OK button. The
 * closing handlers hide the panel, lower its flags where it has them, and then pass control to the
 * hub.
 */
#include "game/economy/rewards/grant_panel_setup.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/maps.h"
#include "game/core/save/game_data.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"
#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

namespace dustup {
namespace {

constexpr float kNoThanksDelay = 2;
constexpr float kPopTime = 0.4f;
constexpr float kSplashScale = 1.2f;
constexpr float kPrizeDelay = 0.25f;
constexpr float kPrizeScale = 0.82f;
constexpr float kTimeToAdmire = 1;

PanelManager& Hub() { return *PanelManager::instance; }

}  // namespace

void GrantPanelSetup::OnCreate() {
    // A new map has no box to open, so its panel shows the prize as soon as it is created.
    if (grantType == GrantType::NewStage) SetupPanel();
    if (goldenOpenButton) OfferGoldenBox();
    if (noThanksButton) noThanksWait = StartRoutine(ShowNoThanksLater());
}

// --- The prize ---

void GrantPanelSetup::SetupPanel() {
    if (grantType == GrantType::NewStage) {
        // The clamp keeps the index within the locked maps. A stage below kFirstLockedMap shows
        // the first sprite, at index 0, and one above kMapCount shows the last map's.
        const int map = std::clamp(GameData::instance->GetPlayerStage(), kFirstLockedMap, kMapCount);
        itemImage->sprite = stageSprites.at(map - kFirstLockedMap);
        detailText->SetText(fmt::format("{}\nUNLOCKED", MapName(map)));
    } else {
        itemImage->sprite = prizeLooks.at(grantType).picture;
        captionText->SetText(prizeLooks.at(grantType).caption);
        // These two flags are set here and used up by PlayVFX when the reveal ends.
        isCoinGranted = grantType == GrantType::Coin;
        isGoinGranted = grantType == GrantType::Goin;
        if (isCoinGranted || isGoinGranted) detailText->SetText(misteryBox->GetDetail());
    }
    itemImage->Frame().SetAnchoredPosition({0, 0});
    itemImage->Owner().SetActive(true);
    StartRoutine(RevealPrize());
}

Routine GrantPanelSetup::RevealPrize() {
    co_await RealSeconds(kPrizeDelay);
    StartTween(itemImage->Owner(), kPopTime).ScaleTo(Vec3(kPrizeScale)).With(Ease::OutQuad);
    // Covers the 0.4 seconds of the pop and 1 more to look at the prize, so the effect starts 1.4
    // seconds after the pop begins.
    co_await Seconds(kPopTime + kTimeToAdmire);
    PlayVFX();
}

void GrantPanelSetup::PlayVFX() {
    // The exchange clears the flag, so each prize flies once. The first call for coins or goin
    // returns before the OK buttons; a further call gets past both tests and shows them.
    if (std::exchange(isCoinGranted, false)) return Require<CoinGoinCollectionVfx>().PlayCoinCollectVfx();
    if (std::exchange(isGoinGranted, false)) return Require<CoinGoinCollectionVfx>().PlayGoinCollectVfx();
    if (regularOkButton) regularOkButton->SetActive(true);
    if (goldenOkButton) goldenOkButton->SetActive(true);
}

void GrantPanelSetup::OpenBox(ParticleEffect& confetti) {
    // The box has to be set up before SetupPanel, which asks it for the detail of a coin or goin
    // prize.
    misteryBox->SetupMisteryBox();
    misteryBoxImage->sprite = gooSplashSprite;
    misteryBoxImage->Owner().SetLocalScale(kZero);
    StartTween(misteryBoxImage->Owner(), kPopTime).ScaleTo(Vec3(kSplashScale)).With(Ease::OutQuad);
    confetti.Play();
    SetupPanel();
    if (grantType == GrantType::FreeLevel) UpdateBarSession();
}

void GrantPanelSetup::PlayFreeLevel() {
    Owner().SetActive(false);
    Hub().UpdateBarSession();
}

// Only switches off the leader board's buttons; the hub's method of the same name is called from
// PlayFreeLevel.
void GrantPanelSetup::UpdateBarSession() { Hub().leaderBoard->DisactiveNextThanksButtons(); }

// --- The regular box ---

void GrantPanelSetup::MisteryBoxOpenClicked() {
    regularOpenButton->SetActive(false);
    Hub().isMisteryBox = false;
    OpenBox(*regularMisteryBoxConfettin);
    // Set after OpenBox, so the regular box is set up before the flag changes, and the golden
    // panel that may follow finds it set.
    misteryBox->isGolden = true;
}

void GrantPanelSetup::RegularMisteryBoxOkCkicked() {
    UpdateBarSession();
    // A free level goes straight to play, and the golden box is not offered.
    if (grantType == GrantType::FreeLevel) {
        PlayFreeLevel();
    } else {
        ActiveGoldenMisteryBoxPanel();
    }
}

void GrantPanelSetup::ActiveGoldenMisteryBoxPanel() {
    Owner().SetActive(false);
    Hub().ActiveGoldenMisteryBoxPanel();
}

// --- The golden box ---

void GrantPanelSetup::OfferGoldenBox() {
    AdsController::instance->Offer(RewardedType::GoldenBox, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ShowWaitingMark(*goldenOpenButton, false); },
                                    .reward = [this] { GoldenMisteryBoxHasOpened(); },
                                    .unavailable = [this] { ManageNoAd(); }});
}

Routine GrantPanelSetup::ShowNoThanksLater() {
    co_await RealSeconds(kNoThanksDelay);
    noThanksButton->SetActive(true);
}

void GrantPanelSetup::GoldenMisteryBoxOpenClicked() {
    // Opens nothing by itself; the box opens in GoldenMisteryBoxHasOpened, when the video's reward
    // arrives.
    AdsController::instance->ShowRewardedVideo(RewardedType::GoldenBox);
}

void GrantPanelSetup::DisactiveButtonContent() { ShowWaitingMark(*goldenOpenButton, true); }

void GrantPanelSetup::GoldenMisteryBoxHasOpened() {
    Hub().RewardGoldenMisteryBox();
    // Must come before OpenBox, which sets up the box, so that the setup finds the flag already
    // on.
    misteryBox->isGolden = true;
    OpenBox(*goldenMisteryBoxConfettin);

    // A wait that is still running would bring the button back after it is hidden below, so it is
    // stopped first.
    if (noThanksWait) noThanksWait->Stop();
    noThanksButton->SetActive(false);
    goldenOpenButton->SetActive(false);
}

void GrantPanelSetup::GoldenOkButtonClicked() {
    // The flags are cleared and the panel hidden before the hub takes over. The prize then decides
    // between the free level and the rest of the chain.
    EndGoldenOffer();
    if (grantType == GrantType::FreeLevel) {
        PlayFreeLevel();
    } else {
        Hub().ContinueChain();
    }
}

void GrantPanelSetup::NoThanksButtonClicked() {
    EndGoldenOffer();
    Hub().ContinueChain();
}

// With no video to show, the offer ends as it does on a refusal, but the player goes on from the
// leader board's button, not through ContinueChain.
void GrantPanelSetup::ManageNoAd() {
    EndGoldenOffer();
    Hub().leaderBoard->DisactiveNextThanksButtons();
    Hub().leaderBoard->ActiveLoseNextButton();
}

void GrantPanelSetup::EndGoldenOffer() {
    Hub().isGoldenMisteryBox = false;
    misteryBox->isGolden = false;
    Owner().SetActive(false);
}

// --- The new map ---

void GrantPanelSetup::NewStagePanelGreatButtonClicked() {
    Owner().SetActive(false);
    // Lowered before the chain goes on, so the hub no longer holds the new map as waiting.
    Hub().isNewStage = false;
    Hub().ContinueChain();
}

}  // namespace dustup
