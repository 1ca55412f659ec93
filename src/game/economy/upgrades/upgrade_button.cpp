/*
 * Decides what an upgrade button offers, shows it, and carries out the purchase. Upgrade picks
 * between a coin price, a video, a grey button and the maximum, and leaves the choice in the state
 * that a press reads. Stages, balance, purchase counts and the video flag are kept outside the
 * button, so both twins work from the same values. After a purchase or a paid video each twin has
 * to run Upgrade again, or it would show an outdated offer.
 */
#include "game/economy/upgrades/upgrade_button.h"

#include "engine/base/lists.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "game/menus/home/ui_start_menu.h"
#include "game/menus/videos/waiting_mark.h"

namespace dustup {
namespace {

constexpr int kPurchasesInARow = 2;
constexpr int kSparkCount = 5;

}  // namespace

HitPowerUpgradeButtonV2::HitPowerUpgradeButtonV2()
    : UpgradeButton({&GameData::GetHitPowerStage, &GameData::UpdateHitPowerStage,
                     GameData::hitPowerMultiplyCostNew, TIMES_IN_A_ROW_POWER,
                     RewardedType::HitPowerMultiplier}) {}

IncomeUpgradeButtonV2::IncomeUpgradeButtonV2()
    : UpgradeButton({&GameData::GetCoinStage, &GameData::UpdateCoinStage, GameData::incomeMultiplyCostNew,
                     TIMES_IN_A_ROW_INCOME, RewardedType::CoinMultiplier}) {}

// Clears stored values only; a button on screen shows the change at its next Upgrade.
void UpgradeButton::ResetRoundLimits() {
    Prefs::Get().SetInt(RV_WATCHED, 0);
    Prefs::Get().SetInt(HitPowerUpgradeButtonV2::TIMES_IN_A_ROW_POWER, 0);
    Prefs::Get().SetInt(IncomeUpgradeButtonV2::TIMES_IN_A_ROW_INCOME, 0);
}

void UpgradeButton::OnStart() {
    AdsController::instance->Offer(terms.video, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { OnVideoPaid(); }});
    Upgrade();
}

// --- What it offers ---

void UpgradeButton::Upgrade() {
    // The normal look comes first, and the branches below change what differs from it.
    SetToNormalUpgradable();
    if (IsUpgradeAtMax()) return SetMaxState();
    // Nothing more to do: the normal coin offer already stands.
    if (CanPlayerAffordIt() && !TimesInARow()) return;
    if (DeservesVideo()) return ChangeToRVState();
    TurnIntoGrey();
}

/// Of two upgrades that the player cannot pay for, the video goes to the cheaper.
bool UpgradeButton::DeservesVideo() const {
    if (!HasEverUpgraded() || HasRVEverWatched()) return false;
    // An affordable upgrade gets here only after its two purchases, so it takes the video whatever
    // the twin costs. Otherwise prices decide: at 300 against 500 the button at 300 gets it, and
    // at equal prices both do.
    return CanPlayerAffordIt() || twin->IsUpgradeAtMax() || twin->GetExpectedCost() >= GetExpectedCost();
}

int UpgradeButton::Stage() const { return std::invoke(terms.getStage, *GameData::instance); }

bool UpgradeButton::HasEverUpgraded() { return !UIStartMenu::CheckIfFirstTime(); }

bool UpgradeButton::HasRVEverWatched() { return GetStoredInt(RV_WATCHED) != 0; }

// With ten prices, stages 0 to 9 can still be raised and stage 10 is the last.
bool UpgradeButton::IsUpgradeAtMax() const { return Stage() >= Count(terms.prices); }

bool UpgradeButton::CanPlayerAffordIt() const {
    return SaveData::Instance().GetCurrentScoredCoins() >= GetExpectedCost();
}

bool UpgradeButton::TimesInARow() const { return GetStoredInt(terms.timesInARowKey) >= kPurchasesInARow; }

int UpgradeButton::GetExpectedCost() const {
    // At the last stage the index would be one past the end, so the clamp falls back on the last
    // price. The list must not be empty.
    return terms.prices[std::clamp(Stage(), 0, Count(terms.prices) - 1)];
}

// --- How it looks ---

void UpgradeButton::ShowOffer(State offer) {
    state = offer;
    const bool video = offer == State::AD;
    adIcon->SetActive(video);
    coinImage->SetActive(!video);
    expextedCoinsText->Owner().SetActive(!video);
    Require<Panel>().style.hue = video ? videoHue : coinHue;
    Require<Button>().interactable = true;
}

void UpgradeButton::SetToNormalUpgradable() {
    levelText->SetNumber(Stage());
    expextedCoinsText->SetNumber(GetExpectedCost());
    BackToNormal();
}

void UpgradeButton::ChangeToRVState() { ShowOffer(State::AD); }

// The order matters, since BackToNormal makes the button pressable again.
void UpgradeButton::TurnIntoGrey() {
    BackToNormal();
    Require<Button>().interactable = false;
}

// The coin goes but the price text stays, because it carries the word.
void UpgradeButton::SetMaxState() {
    TurnIntoGrey();
    arrowIcon->SetActive(false);
    coinImage->SetActive(false);
    expextedCoinsText->SetText("Max");
}

void UpgradeButton::DisactiveButtonContent() { ShowWaitingMark(Owner(), true); }

void UpgradeButton::ActiveButtonContent() { ShowWaitingMark(Owner(), false); }

void UpgradeButton::PlayVfx() { upgradeVfx->Emit(kSparkCount); }

// --- Buying ---

void UpgradeButton::Pressed() {
    // Nothing is charged on this path; the rest follows in OnVideoPaid once the reward arrives.
    if (state == State::AD) return AdsController::instance->ShowRewardedVideo(terms.video);
    if (CanPlayerAffordIt() && !IsUpgradeAtMax()) BuyWithCoins();
}

void UpgradeButton::BuyWithCoins() {
    SaveData& save = SaveData::Instance();
    AddToStoredInt(terms.timesInARowKey, 1);
    // Must come before the stage is raised, or the price of the next stage would be charged.
    save.AddScoredCoins(-GetExpectedCost());
    std::invoke(terms.raiseStage, *GameData::instance);

    currentCoinText->SetNumber(save.GetCurrentScoredCoins());
    PlayVfx();
    // The lower balance may have put the twin out of reach. Upgrade does not call the twin itself,
    // so the two cannot loop.
    twin->Upgrade();
    Upgrade();
}

/// The stage has been raised already.
void UpgradeButton::OnVideoPaid() {
    // Flag and count are written before Upgrade reads them. The flag ends the video offer on both
    // buttons, while the cleared count allows this one two more purchases for coins.
    SetRVHasWatched();
    ResetTimesInARow();
    Upgrade();
    twin->Upgrade();
    PlayVfx();
}

void UpgradeButton::SetRVHasWatched() { Prefs::Get().SetInt(RV_WATCHED, 1); }

void UpgradeButton::ResetTimesInARow() const { Prefs::Get().SetInt(terms.timesInARowKey, 0); }

}  // namespace dustup
