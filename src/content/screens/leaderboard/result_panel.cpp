/*
 * Builds the hub's results page: a card with key slots and a coin total, buttons to triple the
 * coins, go home or go on, and the balance at the top. ResultPanelManager holds references to the
 * parts that change and receives the clicks, while UICollectionVFX on the same root has its icons
 * in the coin pile and its target at the balance. The page's root is handed to the hub as its main
 * panel.
 */
#include "content/screens/fly_in_icons.h"
#include "content/screens/key_pulse.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "game/core/results/result_panel_manager.h"
#include "game/core/save/save_data.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

void AddKeys(ResultPanelManager& result, const Panel& card) {
    GameObject& box = AddPanel(card, "Keys", kPill, Place::Bottom({0, 150}, {520, 160})).Owner();
    box.Add<LayoutGroup>().spacing.x = 20;
    AddKeyPulse(box, 1.08f);
    // Adds one slot for each key a gift takes, so the length of the row and of result.keys both
    // follow SaveData::kKeysForGift.
    for (int i = 0; i < SaveData::kKeysForGift; ++i) {
        result.keys.push_back(AddIcon(box, "nokey", Place::Sized(124, 124)));
        AddKeyPulse(result.keys.back()->Owner(), 1.25f);
    }
    result.threeKeysBox = box;
    result.goldenKey = Icon("key");
}

}  // namespace

void AddResultPanel(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "Result Panel");
    auto& result = page.root.Add<ResultPanelManager>();

    const Panel& card = AddPanel(page.column, "Card", kPanel, Place::Center({0, 130}, {900, 920}));
    AddRibbon(card, "RESULTS", kGold, Place::Top({0, 0}, {620, 150}));
    AddKeys(result, card);
    result.currentCoinsText = AddText(card, "", kGoldText.Sized(150), Place::Center({0, -100}, {800, 180}));
    const Image& pile = AddIcon(card, "coins", Place::Center({0, 170}, {360, 360}));

    result.tripleXButton =
        AddVideoButton(page.column, "TripleCoins", "COINS x3", Place::Center({0, -470}, {620, 160}))
            .OnClick(result, &ResultPanelManager::WatchTripeXRewardedVideo)
            .Object();
    AddButton(page.column, "Home", {.hue = kBlue, .icon = "home"}, Place::Bottom({-355, 200}, {190, 190}))
        .OnClick(result, &ResultPanelManager::HomeButtonClicked);
    result.nextButton =
        AddButton(page.column, "Next", {.label = "NEXT"}, Place::Bottom({110, 200}, {680, 190}))
            .OnClick(result, &ResultPanelManager::NextButtonClicked)
            .button;

    result.totalCoinText = ShowBalance(AddCounter(page.column, "coin", Place::Top({0, kHeaderY}, {320, 84})),
                                       BalanceCounter::Currency::Coins);
    auto& flyIn = page.root.Add<UICollectionVFX>();
    // The plain and the tripled payout share one set of icons and one target, so both leave from
    // the pile.
    flyIn.vfxImageParent = flyIn.tripleXVfxParent = AddFlyInIcons(pile, "coin");
    // Dereferences totalCoinText, so the balance has to be set up before this.
    flyIn.TargetRect = flyIn.tripleXTarget = IconOfCounter(*result.totalCoinText);
    flyIn.headerCoinText = result.totalCoinText;

    screen.hub.mainPanel = page.root;
}

}  // namespace dustup
