/*
 * Builds the skin shop and the weapon shop with one routine, so a change to the common layout
 * reaches both. BuildShop lays a window onto the showroom above a sheet of grids, a strip of
 * actions and a header, and hands the widgets it makes to the components that run the shop. The
 * weapon shop differs in its insets, its texts, the weapon preview and the glow, and in having its
 * row of tabs switched off. The figures are then warmed up in slices, and the renderer comes last.
 */
#include "content/screens/shop/shop_scenes.h"

#include "content/effects/arena_cameras.h"
#include "content/effects/prize_effects.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/shop/shop_grid.h"
#include "content/screens/shop/showroom.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/graphics/renderer.h"
#include "game/core/save/bank.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/shop/pre_game_ui.h"
#include "game/economy/shop/shop_item_maps.h"
#include "game/economy/shop/shop_item_pages.h"
#include "game/economy/shop/shop_item_placer.h"
#include "game/economy/shop/shop_pages.h"
#include "game/economy/shop/ui_shop_on_ratio.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

// From the foot of the screen up: the actions, the grids, the tabs and the showroom.
constexpr float kActionsHeight = 250;
constexpr float kGridHeight = 780;
constexpr float kSheetTop = kActionsHeight + kGridHeight + kOutline;
constexpr float kTabHeight = 112;  ///< What shows of a closed one.

constexpr float kTabWidth = 152;
constexpr float kTabPitch = 166;
/// An open tab grows by this at both ends, which takes its seam out of sight and joins it to the sheet.
constexpr float kTabRise = 24;
constexpr float kTabRadius = 30;
// Twice as tall as what shows. The tab is centred near the foot of its masked row, so the lower
// half is cut off and its rounded bottom corners stay out of sight.
constexpr Vec2 kClosedTabSize{kTabWidth, 2 * kTabHeight};

constexpr Vec3 kBehindFighter{0, 0.5f, 2.5f};
constexpr float kConfettiScale = 1.3f;

constexpr int kFiguresPerSlice = 6;

struct TabDesign {
    Item kind;
    std::string_view name;
    std::string_view icon;
};
constexpr TabDesign kTabs[] = {
    {Item::solidSkin, "Colours", "drop"},     {Item::peopleSkin, "People", "hardhat"},
    {Item::giantSkin, "Monsters", "monster"}, {Item::exoticPeople, "Heroes", "bolt"},
    {Item::footballist, "Football", "ball"},  {Item::halloween, "Halloween", "pumpkin"},
    {Item::weapon, "Weapons", "bat"},
};

Panel& AddTabButton(GameObject& row, const TabDesign& design, int slot) {
    // Six tabs can show, and 2.5 is the middle of slots 0 to 5: the first lies at -2.5 * 166 =
    // -415 and the sixth at 415. A seventh visible tab would need another middle and a smaller
    // pitch.
    const Place place =
        Place::Bottom({(static_cast<float>(slot) - 2.5f) * kTabPitch, kOutline}, kClosedTabSize);
    Panel& face =
        AddCardButton(row, fmt::format("Tab{}", design.name), {kGrape, kTabRadius, kOutline, kInk}, place)
            .face;
    face.Require<Button>().travel = 0;
    // Continues the sheet's outline across a closed tab. Its centre is at the row's foot, so the
    // mask leaves its upper half; an open tab reaches 24 further down and takes the seam with it
    // below the mask's edge.
    AddPanel(face, "Seam", {Hue::Flat(kInk)},
             Place::Bottom({0, kTabHeight - kOutline}, {kTabWidth, 2 * kOutline}));
    AddIcon(face, design.icon, Place::Top({0, -60}, {96, 96}));
    return face;
}

/// The sheet with its seven grids, and the tabs on its edge.
RectTransform& AddShelves(GameObject& column, ShopPages& pages) {
    GameObject& shelves =
        AddGroup(column, "Shelves",
                 Place::Bottom({0, kActionsHeight + kGridHeight / 2}, {Canvas::kWidth, kGridHeight}));
    AddShopSheet(shelves, kGridHeight + kOutline);

    constexpr float kRowHeight = 2 * kTabHeight;
    GameObject& row =
        AddGroup(shelves, "Tabs", Place::Top({0, kRowHeight / 2 - 1}, {Canvas::kWidth, kRowHeight}));
    row.Add<Mask>();
    // Both shops make the same grids and tabs. The weapon shop merely switches the row off, which
    // is why `OnWeaponShop` has to be set before this runs.
    row.SetActive(!pages.OnWeaponShop);
    pages.normalLook = {{kGrape.top, kGrape.lip}, kClosedTabSize};
    pages.activeLook = {Hue::Flat(kCream.top), kClosedTabSize + Vec2(kOutline, 2 * kTabRise)};

    int slot = 0;
    for (const TabDesign& design : kTabs) {
        ShopPages::Tab& tab = pages.tabs[design.kind];
        tab.grid = AddShopGrid(shelves, std::string(design.name), Place::Fill());
        tab.button = AddTabButton(row, design, slot++);
        if (design.kind == Item::weapon) {
            // The weapons have a grid but no visible tab. Of the rest, the solid skins get no
            // badge, so code that reads `badge` must expect it unset for these two kinds.
            Hidden(*tab.button);
        } else if (design.kind != Item::solidSkin) {
            tab.badge = Hidden(AddBadge(*tab.button)).Owner();
        }
    }
    return shelves.Require<RectTransform>();
}

/// A hint lies under the three buttons, and shows when none of them does.
RectTransform& AddActions(GameObject& column, ShopItemMaps& shop, std::string_view hint) {
    Place place = Place::Bottom({0, kActionsHeight}, {Canvas::kWidth, kActionsHeight});
    place.pivot.y = 1;
    GameObject& panel = AddGroup(column, "Actions", place);
    AddPanel(panel, "Rule", {Hue::Flat(kCream.lip)}, Place::Top({0, 0}, {kEndless, kThinOutline}));

    constexpr Vec2 kMiddle{0, 6};
    const Panel& dent = AddPanel(panel, "Hint", kInset, Place::Center(kMiddle, {640, 110}));
    AddText(dent, hint, kMutedText.Sized(42), Place::Fill({30, 30}));

    // The three buttons share one place and start hidden, so whoever shows one has to hide the
    // others. At 700 by 176 they cover the hint of 640 by 110 completely.
    const Place action = Place::Center(kMiddle, {700, 176});
    shop.buyBtn = Hidden(AddButton(panel, "Buy", {kGreen, "0", "coin"}, action).button);
    shop.equipBtn = Hidden(AddButton(panel, "Equip", {kBlue, "EQUIP"}, action).button);
    shop.heroRvBtn = Hidden(AddVideoButton(panel, "WatchForSkin", "0/5", action).button);
    return panel.Require<RectTransform>();
}

void AddCoinHeader(Scene& scene, GameObject& column, std::string_view title) {
    const ShopHeader header = AddShopHeader(column, title, "coin");
    header.back.OnClick(column.Add<ShopItemPages>(), &ShopItemPages::GoBackClicked);
    scene.Add<Bank>();
    BalanceCounter& coins = ShowBalance(header.balance, BalanceCounter::Currency::Coins);

    auto& menu = scene.Add<PreGameUI>();
    const Place place = Place::TopRight({-kSideMargin - 130, kHeaderY - 130}, {260, 120});
    menu.headerCoinText = coins;
    menu.adButton = AddVideoButton(column, "FreeCoins", fmt::format("+{}", PreGameUI::kVideoCoins), place)
                        .OnClick(menu, &PreGameUI::WatchPlus500RewardedVideo)
                        .Object();

    auto& flyIn = menu.Owner().Add<UICollectionVFX>();
    // A point without size, 520 below the column's top. The plain and the tripled flight share its
    // icons and end at the counter's own icon.
    const Place middle = Place::Top({0, -520}, {0, 0});
    flyIn.vfxImageParent = flyIn.tripleXVfxParent = AddFlyInIcons(AddGroup(column, "Coins", middle), "coin");
    flyIn.TargetRect = flyIn.tripleXTarget = IconOfCounter(header.balance);
}

/// The shop copies the whole catalogue in the frame in which it opens. By then the meshes have to be there.
void WarmUpFigures(Scene& scene) {
    for (const std::string_view folder : kItemFolders) {
        const std::vector<ItemTemplatePtr> items = LoadItemTemplates(folder);
        // The slices spread the work: 14 items give slices from 0, 6 and 12, the last with two
        // figures. The list is captured by value, because the local one is gone once its folder's
        // turn ends.
        for (size_t first = 0; first < items.size(); first += kFiguresPerSlice) {
            scene.WarmUp([items, first] {
                // The scratch scene and its figures die with the slice. What is gained is whatever
                // spawning them leaves cached outside the scene.
                Scene scratch("Fitting Room", Scene::kNoBuildIndex);
                for (size_t i = first; i < std::min(first + kFiguresPerSlice, items.size()); ++i)
                    scratch.Spawn(items[i]->prefab);
            });
        }
    }
}

void BuildShop(Scene& scene, bool weapons) {
    GameObject& canvas = AddCanvas(scene, "Shop Canvas");
    GameObject& column = AddSafeColumn(canvas);
    // The window ends above the sheet. For skins it also clears an open tab, which rises 112 + 24
    // and an outline above the row's foot: the 112 + 48 reserved here leave a small gap.
    const Insets around = weapons ? Insets{.top = 130, .bottom = kSheetTop + 50}
                                  : Insets{.top = 80, .bottom = kSheetTop + kTabHeight + 2 * kTabRise};
    const Showroom showroom = AddShowroom(scene, AddRect(column, "Window", Place::Fill(around)));
    if (weapons) {
        AddWeaponPreview(scene, showroom);
        // Whatever the player holds, the golden weapon shines here as it does in a round.
        AddGlow(showroom.camera);
    }

    auto& pages = scene.Add<ShopPages>();
    pages.OnWeaponShop = weapons;
    auto& shop = scene.Add<ShopItemMaps>();
    GameObject& cannon = showroom.set.CreateChild("Cannon", kBehindFighter);
    cannon.SetLocalScale(Vec3(kConfettiScale));
    shop.acquiredVfx = AddConfettiEffect(cannon);
    scene.Add<ShopItemPlacer>().buttonTemplate = ShopButtonPrefab();

    auto& layout = canvas.Add<UIShopOnRatio>();
    layout.ScrollViews = {AddShelves(column, pages)};
    layout.ButtonPanel =
        AddActions(column, shop, weapons ? "Tap a weapon to try it" : "Tap a skin to try it on");
    AddCoinHeader(scene, column, weapons ? "WEAPONS" : "SKINS");

    WarmUpFigures(scene);
    Renderer::WarmUp(scene);
}

}  // namespace

void BuildSkinShop(Scene& scene) { BuildShop(scene, false); }

void BuildWeaponShop(Scene& scene) { BuildShop(scene, true); }

}  // namespace dustup
