/*
 * Builds three hidden pages: the regular mystery box, the golden box and the new arena. A single
 * MisteryBox on the hub's object holds the odds and refers to the panels of both boxes, and each
 * panel refers back to it. AddBox makes what the boxes share, and AddRegularBox and AddGoldenBox
 * add their buttons and register their page with the hub. Buttons call GrantPanelSetup, which also
 * holds the pictures and captions for each kind of prize. Prize pictures start at scale zero and
 * OK buttons start hidden, so a page opens without giving its result away.
 */
#include "content/effects/prize_effects.h"
#include "content/maps/map_preview.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/flow/maps.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;
using GrantType = GrantPanelSetup::GrantType;

// The figures rise from field to field and would add up to far more than 1, so they read as
// running limits, not separate shares. Seen that way, a weapon has 0.66 - 0.42 = 0.24, and 0.05 is
// left above the last limit. Raising one figure then takes from the next kind, and the rising
// order has to be kept.
constexpr MisteryBox::Chances kRegularChances{
    .goinChance = 0.42f,
    .weaponChance = 0.66f,
    .decorationChance = 0.76f,
    .solidSkinChance = 0.81f,
    .peopleSkinChance = 0.88f,
    .monsterSkinChance = 0.915f,
    .heroSkinChance = 0.94f,
    .freeLevelChance = 0.95f,
};
// Read in the same way, a hero skin has 0.85 - 0.77 = 0.08 here against 0.94 - 0.915 = 0.025 in
// the regular box, and 0.1 is left at the end.
constexpr MisteryBox::Chances kGoldenChances{
    .goinChance = 0.2f,
    .weaponChance = 0.42f,
    .decorationChance = 0.55f,
    .solidSkinChance = 0.63f,
    .peopleSkinChance = 0.68f,
    .monsterSkinChance = 0.77f,
    .heroSkinChance = 0.85f,
    .freeLevelChance = 0.9f,
};

// Shared by the rays and the stage in front of them, so the two move together.
constexpr Vec2 kPrizeCenter{0, 90};

// The action is a member of GrantPanelSetup, which lets each page pass its own handler. The button
// is returned hidden because it takes the main place, which the open button holds at first in the
// boxes.
GameObject& AddOkButton(const HubPage& page, GrantPanelSetup& panel, std::string_view label,
                        void (GrantPanelSetup::*action)()) {
    GameObject& button =
        AddButton(page.column, "OK", {.label = label}, kMainActionPlace).OnClick(panel, action).Object();
    button.Add<PopIn>();
    return Hidden(button);
}

void AddNewStagePanel(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "New Stage Panel");
    auto& panel = page.root.Add<GrantPanelSetup>();
    panel.grantType = GrantType::NewStage;
    AddGlory(page.column, Place::Center(kPrizeCenter, {900, 900}));
    AddPageTitle(page, "NEW ARENA", kGold);

    GameObject& stage = AddGroup(page.column, "Stage", Place::Center(kPrizeCenter + Vec2(0, 20), {820, 820}));
    panel.itemImage = AddImage(stage, "Picture", nullptr, Place::Sized(820, 820));
    // The frames below are children of the picture, so they are scaled up from nothing along with
    // it.
    panel.itemImage->Owner().SetLocalScale(kZero);
    // The dark border reaches from 26 outside the picture to 10 inside, the cream one from 17
    // outside to 1 inside. The cream is added later and lies on top, which leaves a dark line of 9
    // on either side of it.
    AddPanel(*panel.itemImage, "Mount", {Hue::Flat(kClear), 56, 36, kInk}, Place::Fill(Insets::All(-26)));
    AddPanel(*panel.itemImage, "Frame", {Hue::Flat(kClear), 48, 18, kCream.top},
             Place::Fill(Insets::All(-17)));
    // Index 0 stands for kFirstLockedMap, so a map's picture is at its number minus
    // kFirstLockedMap.
    for (int map = GrantPanelSetup::kFirstLockedMap; map <= kMapCount; ++map)
        panel.stageSprites.push_back(MapPreview(map, {720, 720}));

    panel.detailText = AddText(page.column, "", kGoldText.Sized(96), Place::Center({0, -395}, {1000, 260}));
    panel.regularOkButton =
        AddOkButton(page, panel, "GREAT!", &GrantPanelSetup::NewStagePanelGreatButtonClicked);
    screen.hub.newStagePanel = page.root;
}

/// All that the two boxes have in common.
GrantPanelSetup& AddBox(const HubScreen& screen, const HubPage& page, bool golden) {
    auto& panel = page.root.Add<GrantPanelSetup>();
    // Reads the hub's box, which therefore has to be set before any box page is built.
    panel.misteryBox = screen.hub.misteryBox;
    AddGlory(page.column, Place::Center(kPrizeCenter, {900, 900}));
    AddPageTitle(page, golden ? "GOLDEN BOX" : "MYSTERY BOX", kGold);

    GameObject& stage = AddGroup(page.column, "Stage", Place::Center(kPrizeCenter, {700, 700}));
    stage.Add<Breathe>();
    panel.misteryBoxImage = AddIcon(stage, golden ? "golden_box" : "mystery_box", Place::Sized(700, 700));
    panel.gooSplashSprite = Icon("splash");
    // Hidden as well as scaled to zero: it has to be activated and scaled up before it shows.
    panel.itemImage = Hidden(AddImage(stage, "Prize", nullptr, Place::Sized(520, 520)));
    panel.itemImage->Owner().SetLocalScale(kZero);
    // Coins and goin come without a caption, since their amount is shown through detailText; the
    // other kinds bring their own words.
    panel.prizeLooks = {
        {GrantType::Coin, {Icon("coins")}},
        {GrantType::Goin, {Icon("goins")}},
        {GrantType::Weapon, {Icon("bat"), "NEW WEAPON"}},
        {GrantType::SolidSkin, {Icon("drop"), "NEW COLOUR"}},
        {GrantType::PeopleSkin, {Icon("hardhat"), "NEW OUTFIT"}},
        {GrantType::MonsterSkin, {Icon("monster"), "NEW MONSTER"}},
        {GrantType::HeroSkin, {Icon("bolt"), "NEW HERO"}},
        {GrantType::Decoration, {Icon("shop"), "NEW DECORATION"}},
        {GrantType::FreeLevel, {Icon("up"), "+1 Level Up !"}},
    };
    // Both texts use this one place and start empty, so filling both at once would print one over
    // the other.
    const Place caption = Place::Center({0, -430}, {1000, 190});
    panel.detailText = AddText(page.column, "", kGoldText.Sized(160), caption);
    panel.captionText = AddText(page.column, "", kGoldText.Sized(100), caption);

    GameObject& cannon = AddModelStand(stage, "Confetti", kCanvasEffectScale);
    // Just one of the two confetti fields is set, according to the kind of box; the other is left
    // as it was.
    if (golden) {
        panel.goldenMisteryBoxConfettin = AddGoldConfettiEffect(cannon);
    } else {
        panel.regularMisteryBoxConfettin = AddConfettiEffect(cannon);
    }

    auto& flyIns = page.root.Add<CoinGoinCollectionVfx>();
    flyIns.mysteryBox =
        golden ? CoinGoinCollectionVfx::MysteryBox::Golden : CoinGoinCollectionVfx::MysteryBox::Regular;
    flyIns.coins = {AddFlyInIcons(stage, "coin"), IconOfCounter(screen.coins)};
    // Icons start at the stage, where the prize appears, and end at the counter in the header.
    flyIns.goins = {AddFlyInIcons(stage, "goin"), IconOfCounter(screen.goin)};
    flyIns.misteryBox = panel.misteryBox;
    flyIns.coinText = screen.coins;
    flyIns.goinText = screen.goin;
    // Coins and goin share one amount text, the same one the panel uses for its details.
    flyIns.prizeCoinText = flyIns.prizeGoinText = panel.detailText;
    return panel;
}

GrantPanelSetup& AddRegularBox(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "Mystery Box Panel");
    GrantPanelSetup& panel = AddBox(screen, page, false);
    // Visible from the start, unlike the OK button, which lies in the same place and has to
    // replace it.
    panel.regularOpenButton = AddButton(page.column, "Open", {.label = "OPEN"}, kMainActionPlace)
                                  .OnClick(panel, &GrantPanelSetup::MisteryBoxOpenClicked)
                                  .Object();
    panel.regularOkButton = AddOkButton(page, panel, "OK", &GrantPanelSetup::RegularMisteryBoxOkCkicked);
    screen.hub.misteryBoxPanel = page.root;
    return panel;
}

GrantPanelSetup& AddGoldenBox(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "Golden Box Panel");
    GrantPanelSetup& panel = AddBox(screen, page, true);
    panel.goldenOpenButton = AddVideoButton(page.column, "OpenGolden", "OPEN", kMainActionPlace)
                                 .OnClick(panel, &GrantPanelSetup::GoldenMisteryBoxOpenClicked)
                                 .Object();
    panel.goldenOpenButton->Add<PopIn>();
    panel.noThanksButton = AddDeclineButton(page.column, "NoThanks", "No thanks", kDeclinePlace)
                               .OnClick(panel, &GrantPanelSetup::NoThanksButtonClicked)
                               .Object();
    // Starts hidden, so the page opens with the video button alone.
    Hidden(*panel.noThanksButton);
    panel.goldenOkButton = AddOkButton(page, panel, "OK", &GrantPanelSetup::GoldenOkButtonClicked);
    screen.hub.goldenMisteryBoxPanel = page.root;
    return panel;
}

}  // namespace

void AddPrizePanels(const HubScreen& screen) {
    auto& box = screen.hub.Owner().Add<MisteryBox>();
    // Has to come before the two box pages, because AddBox takes the reference from the hub. The
    // component sits on the hub's object, so hiding a page does not switch it off.
    screen.hub.misteryBox = box;
    box.regular = kRegularChances;
    box.golden = kGoldenChances;
    box.regularGrantPanelSetup = AddRegularBox(screen);
    box.goldenGrantPanelSetup = AddGoldenBox(screen);
    AddNewStagePanel(screen);
}

}  // namespace dustup
