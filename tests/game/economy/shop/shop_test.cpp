/*
 * Drives the skin and weapon shops through their buttons: trying on, buying, equipping, earning
 * with videos, and finding the way by badges. Most tests set up the save first, since the shelves
 * are filled and locked when a shop scene loads, then enter with OpenSkins or OpenWeapons and come
 * back with Leave. Results are read both from the save and from what the player sees, on the card,
 * the body or the header. The last two tests build small scenes by hand to look at one component
 * alone.
 */
#include "content/screens/kit/kit.h"
#include "content/skins/skin_art.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/graphics/lighting/glow.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/shop/pre_game_ui.h"
#include "game/economy/shop/shop_item_maps.h"
#include "game/economy/shop/shop_item_pages.h"
#include "game/economy/shop/shop_item_placer.h"
#include "game/economy/shop/shop_notification.h"
#include "game/economy/shop/shop_pages.h"
#include "game/economy/shop/ui_shop_button.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/combat/item_generator.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "support/home_test.h"

namespace dustup {
namespace {

// Ids from the item catalogue; weapons and skins share one range of numbers.
constexpr int kCherry = 0;
constexpr int kMango = 1;
constexpr int kFirefighter = 24;
constexpr int kFryingPan = 1000;

struct Shop : HomeTest {
    static SaveData& save() { return SaveData::Instance(); }
    static int Coins() { return save().GetCurrentScoredCoins(); }
    static ScrollView& Grid(Item kind) { return *ShopPages::Instance().TabOf(kind).grid; }
    static const RefList<ShopItem>& Shelf(Item kind) { return FindInScene<ShopItemPlacer>()->ShelfOf(kind); }
    static UIShopButton& CardOf(const ShopItem& item) { return ShopItemMaps::Instance().ButtonOf(item); }
    // Builds a temporary item from the template, so the button is found by what the item is, not
    // by its place in memory.
    static UIShopButton& Card(int id) { return CardOf(ShopItem(*FindItemTemplate(id))); }

    // Compares the material on the body with that of the skin. An inactive body does not count,
    // because the male and female bodies are both in the scene.
    static bool Wears(const Brain& brain, int skinId) {
        return brain.Owner().IsActive() &&
               brain.Owner().GetInChildren<SkinnedMeshRenderer>()->material == SkinArt::Of(skinId).material;
    }

    void OpenSkins() {
        LevelLoader::instance->LoadSkinScene();
        ASSERT_TRUE(ArriveAt("SkinShopScene"));
    }
    void OpenWeapons() {
        LevelLoader::instance->LoadWeaponScene();
        ASSERT_TRUE(ArriveAt("WeaponShopScene"));
    }
    void Leave() {
        ASSERT_TRUE(Tap("Back"));
        ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    }
    // The wait covers the video, but not necessarily the flight of its coins; tests that read the
    // header wait longer.
    void Watch(std::string_view button) {
        ASSERT_TRUE(Tap(button));
        Advance(3.2s);
    }
    // Cards are tapped by the name on them, so the card must be within the visible part of the
    // grid.
    void Pick(int id) { ASSERT_TRUE(Tap(FindItemTemplate(id)->prefab.name)); }
};

TEST_F(Shop, WhatIsBoughtAndEquippedIsWornInTheNextRound) {
    Boot();
    save().SaveScoredCoins(20000);
    // Opens the first five places on each shelf, enough for the items bought below.
    for (const Item kind : {Item::peopleSkin, Item::giantSkin, Item::footballist, Item::weapon})
        save().SaveUnlockedCountOnType(5, kind);
    ASSERT_TRUE(Tap("Skins"));

    struct Purchase {
        std::string_view tab;
        int id;
        int price;
    };
    for (const Purchase& purchase : {Purchase{"TabColours", kCherry, 500},
                                     {"TabMonsters", 11, 5000},
                                     {"TabFootball", 50, 1000},
                                     {"TabPeople", kFirefighter, 9600}}) {
        ASSERT_TRUE(Tap(purchase.tab));
        const int coins = Coins();
        Pick(purchase.id);
        // Picking a skin shows it on the fighter before it is paid for.
        EXPECT_TRUE(Wears(*SkinApplier::Instance()._playerBrain, purchase.id));
        ASSERT_TRUE(Tap("Buy"));
        EXPECT_EQ(Coins(), coins - purchase.price);
        EXPECT_TRUE(Shows(std::to_string(Coins())));
        // The label stays from the purchase until the skin is equipped.
        EXPECT_TRUE(Shows("NEW"));

        ASSERT_TRUE(Tap("Equip"));
        EXPECT_EQ(save().GetCurrentSkin(), purchase.id);
        EXPECT_TRUE(Card(purchase.id).Equiped());
        EXPECT_FALSE(Card(kStarterSkin).Equiped());
        EXPECT_FALSE(Shows("NEW"));
        Pick(purchase.id);
        // An equipped skin offers nothing more to do.
        EXPECT_FALSE(CanTap("Equip") || CanTap("Buy"));
    }
    Pick(20);  // Trying another on changes nothing.
    Leave();

    ASSERT_TRUE(Tap("Weapons"));
    Pick(kFryingPan);
    ASSERT_TRUE(Tap("Buy"));
    ASSERT_TRUE(Tap("Equip"));
    // The skins cost 500 + 5000 + 1000 + 9600 = 16'100, which leaves 3900 of the 20'000; the pan
    // takes another 1600.
    EXPECT_EQ(Coins(), 2300);
    Leave();

    StartQuietRound();
    // The firefighter was equipped last and has a female body, so the round must switch bodies as
    // well as materials.
    EXPECT_TRUE(player().Female);
    EXPECT_TRUE(Wears(player(), kFirefighter));
    EXPECT_EQ(ItemGenerator::Instance().WeaponToGenerate.name, "Weapon 1000");
}

TEST_F(Shop, ShelvesArePricedLabelledAndLockedByPosition) {
    BootWithEmptyMaps();
    save().SaveUnlockedCountOnType(3, Item::peopleSkin);
    // More than the shelf holds: the surplus must simply open all nine.
    save().SaveUnlockedCountOnType(99, Item::giantSkin);
    // A gift opens an item regardless of its place on the shelf.
    save().SaveItemGifted(30);
    OpenSkins();

    // Reads one value from each item in shelf order. std::invoke accepts both a data member and
    // the lambda below.
    const auto listed = [](Item kind, auto field) {
        std::vector<int> values;
        for (const ShopItem* item : Shelf(kind)) values.push_back(std::invoke(field, *item));
        return values;
    };
    const auto locked = [](const ShopItem& item) { return CardOf(item).Locked; };
    using List = std::vector<int>;
    EXPECT_EQ(listed(Item::peopleSkin, &ShopItem::UnlockLevel),
              (List{11, 11, 11, 13, 13, 13, 17, 17, 17, 21, 21, 23, 23, 23, 23}));
    // The first three are open by count and the eleventh because it was a gift; the rest wait for
    // their level.
    EXPECT_EQ(listed(Item::peopleSkin, locked), (List{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(listed(Item::giantSkin, locked), List(9, 0));
    // Halloween skins are open although no count was saved for them.
    EXPECT_EQ(listed(Item::halloween, locked), List(10, 0));
    // The order on the shelf is not that of the ids.
    EXPECT_EQ(listed(Item::halloween, &ShopItem::UNIQUE_ID),
              (List{404, 405, 400, 401, 402, 403, 406, 407, 408, 409}));
    EXPECT_EQ(Shelf(Item::weapon)[0]->UNIQUE_ID, kStarterWeapon);
    EXPECT_EQ(Shelf(Item::weapon)[14]->UnlockLevel, 18);
    EXPECT_EQ(Shelf(Item::weapon)[14]->Price, 6800);
    EXPECT_FALSE(Card(217).Locked || Card(1049).Locked);
    // The gift is marked as new until the player looks into it.
    EXPECT_TRUE(Card(30).newImageObj->IsActiveSelf());
}

TEST_F(Shop, TheCoinVideoPaysOnceAndMakesOnlyUnlockedItemsAffordable) {
    BootWithEmptyMaps();
    OpenSkins();
    Pick(kMango);
    EXPECT_FALSE(CanTap("Buy"));
    SetVideos(VideoOutcome::Close);
    Watch("FreeCoins");
    Advance(4s);
    // A closed video pays nothing, even after the time a payment would need.
    EXPECT_EQ(Coins(), 0);

    SetVideos(VideoOutcome::Reward);
    Watch("FreeCoins");
    Advance(4s);
    // Reads the header itself, which lags behind the save while coins are flying.
    EXPECT_EQ(PreGameUI::Instance().headerCoinText->Require<Text>().String(), "500");
    EXPECT_TRUE(CanTap("Buy"));

    // From here on money is not the obstacle: no people skins are unlocked, so Buy must stay shut
    // as the balance grows.
    save().AddScoredCoins(9000);
    ASSERT_TRUE(Tap("TabPeople"));
    EXPECT_FALSE(CanTap("Buy"));
    Pick(20);
    Watch("FreeCoins");
    Advance(4s);
    EXPECT_FALSE(CanTap("Buy"));

    Watch("FreeCoins");
    Leave();  // Before the coins have landed.
    // 500 + 9000 + 500 + 500: the last payment counts although the scene was left before its coins
    // arrived.
    EXPECT_EQ(Coins(), 10500);
}

// A game killed in any frame once the video has paid keeps its coins, which the header shows only as they
// land.
TEST_F(Shop, TheCoinsOfAVideoAreStoredInTheFrameThatPaysThem) {
    BootWithEmptyMaps();
    OpenSkins();
    // Must be set up before the tap, so that the frame in which the video pays is watched too.
    CheckPaidWithTheVideo("ScoredCoins", 0, 500);
    ASSERT_TRUE(Tap("FreeCoins"));
    // Stops as soon as the video is over, when the coins are stored but still on their way.
    ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
    EXPECT_EQ(PreGameUI::Instance().headerCoinText->Require<Text>().String(), "0")
        << "the header waits for the coins";
    Advance(4s);
    EXPECT_EQ(PreGameUI::Instance().headerCoinText->Require<Text>().String(), "500");
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Shop, FiveVideosEarnAHeroAcrossVisits) {
    BootWithEmptyMaps();
    // Opens the first hero only, so 200 can be earned and 201 cannot.
    save().SaveUnlockedCountOnType(1, Item::exoticPeople);
    const auto findHero = [&] {
        OpenSkins();
        ASSERT_TRUE(Tap("TabHeroes"));
        Pick(201);
        EXPECT_FALSE(CanTap("WatchForSkin"));
        Pick(200);
    };
    findHero();
    // One short of the five that a hero takes.
    for (int i = 0; i < 4; ++i) Watch("WatchForSkin");
    Leave();

    findHero();
    // The count was kept while the player was out of the shop.
    EXPECT_TRUE(Shows("4/5"));
    SetVideos(VideoOutcome::Close);
    // A closed video does not count as the fifth.
    Watch("WatchForSkin");
    EXPECT_FALSE(save().HasPurchasedItem(200));
    SetVideos(VideoOutcome::Reward);
    Watch("WatchForSkin");
    EXPECT_FALSE(CanTap("WatchForSkin"));
    ASSERT_TRUE(Tap("Equip"));
    EXPECT_TRUE(save().HasPurchasedItem(200));
    EXPECT_EQ(save().GetCurrentSkin(), 200);
}

TEST_F(Shop, AHalloweenSkinIsEarnedWithVideosAndWornInTheNextRound) {
    constexpr int kWitch = 409;
    Boot();
    ASSERT_TRUE(Tap("Skins"));
    ASSERT_TRUE(Tap("TabHalloween"));
    // The witch is the last on her shelf, so the grid has to be scrolled before her card can be
    // tapped.
    Grid(Item::halloween).SetValue(0);
    Pick(kWitch);
    // Halloween skins take the same number of videos as heroes.
    for (int i = 0; i < SaveData::kVideosForHero; ++i) Watch("WatchForSkin");
    ASSERT_TRUE(Tap("Equip"));
    Leave();

    StartQuietRound();
    EXPECT_TRUE(player().Female);
    EXPECT_TRUE(Wears(player(), kWitch));
}

TEST_F(Shop, BadgesLeadToWhatIsNewOrAffordable) {
    BootWithEmptyMaps();
    EXPECT_FALSE(ShopNotification::CanPlayerBuy());
    // Exactly the price of the cheapest colour, which shows that an equal balance is enough.
    save().SaveScoredCoins(500);
    EXPECT_TRUE(ShopNotification::CanPlayerBuy());

    GameData& game = *GameData::instance;
    // The marks are stored before the shop opens, as the badges are lit from them.
    game.SetSkinNotificationState(Item::halloween, 1);
    game.SetSkinNotificationState(Item::giantSkin, 1);
    OpenSkins();
    const auto lit = [](Item kind) { return ShopPages::Instance().TabOf(kind).badge->IsActive(); };
    EXPECT_TRUE(lit(Item::halloween));
    EXPECT_FALSE(lit(Item::peopleSkin));

    ASSERT_TRUE(Tap("TabHalloween"));
    // Opening a tab puts out its badge and clears the stored mark, while the badges of other tabs
    // stay lit.
    EXPECT_FALSE(lit(Item::halloween));
    EXPECT_EQ(game.GetSkinNotificationState(Item::halloween), 0);
    EXPECT_TRUE(lit(Item::giantSkin));
}

TEST_F(Shop, ADragFromACardScrollsTheGridAndItsFiguresOnEveryScreen) {
    BootWithEmptyMaps();
    // Tall, narrow, tablet and landscape screens: the layout differs, yet the drag has to give the
    // same result.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {540, 1170}, {768, 1024}, {1280, 720}}) {
        Screen::Get().Resize(size.x, size.y);
        OpenWeapons();
        const Rect window = Grid(Item::weapon).Frame().ScreenArea();
        // The finger goes down on a card, so the press must turn into a scroll instead of a tap.
        const Vec2 start = Ui::Get().TapPoint("Baguette").value();
        Input::Get().PressFinger(start);
        for (int i = 1; i <= 30; ++i) {
            Step();
            // Moves up by one full height of the window in 30 even steps.
            Input::Get().MoveFinger(start + Vec2(0, window.Height() * static_cast<float>(i) / 30));
        }
        Advance(0.3s);
        Input::Get().LiftFinger();
        Advance(1s);

        const GameObject& figure = *Card(kFryingPan).MyObj;
        // The figure is an object of its own that has to follow its card. It must have left the
        // window at the top and still lie within the card's area.
        EXPECT_GT(figure.Position().y, window.max.y);
        EXPECT_TRUE(Card(kFryingPan).Frame().ScreenArea().Contains(figure.Position()));
        // A card scrolled out of the window must not react, even though it still exists.
        EXPECT_FALSE(CanTap("Frying Pan"));
        EXPECT_TRUE(CanTap("Umbrella"));
        EXPECT_TRUE(Shows("Level 8"));
        Leave();
    }
}

TEST_F(Shop, TheChosenWeaponDanglesFromWhicheverBodyIsShown) {
    BootWithEmptyMaps();
    for (const bool female : {false, true}) {
        // The skin stays saved, so the male body has to be checked first.
        if (female) save().SaveCurrentSkin(kFirefighter);
        OpenWeapons();
        const WeaponPreview& preview = WeaponPreview::Instance();
        const LightObjectPhysics& first = *preview.CurrentWeapon();
        EXPECT_EQ(first.id, kStarterWeapon);

        // Changes weapons in quick succession and returns to the starter on the way, so joints and
        // bodies left over from a change would show.
        for (const int id : {kFryingPan, kStarterWeapon, 1001}) Pick(id);
        Advance(3s);
        const LightObjectPhysics& fish = *preview.CurrentWeapon();
        const RigidBody& hand = female ? *preview.female_hand_rigidbody : *preview.male_hand_rigidBody;
        EXPECT_TRUE(hand.Owner().IsActive());
        EXPECT_EQ(fish.Require<ConfigurableJoint>().ConnectedBody(), &hand);
        // The grip, taken from the weapon's own space into the world, has to meet the hand.
        EXPECT_TRUE(Near(fish.Owner().WorldTransform().ToWorld(fish.weaponAnhcor), hand.Position(), 0.3f));
        EXPECT_LT(fish.Position().y, hand.Position().y - 0.5f);
        // A weapon that is no longer chosen is kept and parked far away, not destroyed.
        EXPECT_TRUE(Near(first.Position(), WeaponPreview::farPos));
        EXPECT_TRUE(SkinApplier::Instance()._playerBrain->IsStanding());
        Leave();
    }
}

TEST_F(Shop, TheWeaponShopLetsTheGoldenWeaponShineWhateverIsHeld) {
    BootWithEmptyMaps();
    // The pan is equipped, so the glow cannot come from holding the golden weapon.
    save().SaveCurrentWeapon(kFryingPan);
    OpenWeapons();
    const Glow* glow = FindInScene<Glow>();
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->IsEnabled());
    EXPECT_TRUE(glow->Owner().Get<Camera>());
}

TEST_F(Shop, PagesTurnRoundInACircle) {
    RefList<RectTransform> grids;
    Ref<ShopItemPages> pages;
    Load([&](Scene& scene) {
        GameObject& area = kit::AddGroup(kit::AddCanvas(scene, "Canvas"), "Pages");
        // The grid on show is placed where the marker is. ShopItemPages is handed no references
        // here, only a marker and three grids under the same object.
        kit::AddGroup(area, "Marker", Place::Center({0, 50}, {0, 0}));
        for (int i = 0; i < 3; ++i) {
            LayoutGroup& grid = kit::AddRow(area, "Grid", 0);
            grid.columns = 3;
            grids.push_back(grid.Frame());
        }
        pages = area.Add<ShopItemPages>();
    });
    // A grid counts as shown when it sits exactly on the marker.
    const auto shown = [&](int grid) { return grids[grid]->AnchoredPosition() == Vec2(0, 50); };

    pages->Init();
    pages->GoRightInGrids();
    // From the first grid the step wraps round to the last, index 2, and the step back wraps again
    // to index 0.
    EXPECT_TRUE(shown(2) && !shown(0));
    pages->GoLeftInGrids();
    EXPECT_TRUE(shown(0) && !shown(2));
}

TEST_F(Shop, TheDrawerTradesPlacesWithTheMainMenu) {
    BootWithEmptyMaps();
    // A fixed size, because the camera's size checked below depends on the shape of the screen.
    Screen::Get().Resize(768, 1024);
    Load([](Scene& scene) {
        auto& ui = scene.Add<PreGameUI>();
        GameObject& canvas = kit::AddCanvas(scene, "Canvas");
        GameObject& menu = kit::AddWidget<CanvasGroup>(canvas, "Menu").Owner();
        const auto button = [](GameObject& parent, std::string name, float y) {
            return kit::AddButton(parent, std::move(name), {}, Place::Center({0, y}, {200, 120}));
        };
        ui.title = AddRect(menu, "Title");
        ui.shopBtn = button(menu, "Shop", 200).face.Frame();
        ui.startBtn = button(menu, "Start", 0).face.Frame();
        // The drawer and its close button start hidden, as they only appear once Shop is tapped.
        ui.shopMenu = kit::Hidden(kit::AddGroup(canvas, "Drawer"));
        ui.shopCloseBtn = kit::Hidden(
            button(*ui.shopMenu, "Close", -200).OnClick(ui, &PreGameUI::OnShopCloseButton).Object());
        ui.MenuVcm = scene.Add<VirtualCamera>();
        ui.HorizontalSize = 6;
        ui.camera_shop_height = -4;
    });
    const VirtualCamera& camera = *PreGameUI::Instance().MenuVcm;
    EXPECT_FLOAT_EQ(camera.lens.orthographicSize, 11);

    ASSERT_TRUE(Tap("Shop"));
    // While the two trade places, neither side takes a tap.
    EXPECT_FALSE(CanTap("Start") || CanTap("Close"));
    Advance(1.1s);
    // The camera has arrived at camera_shop_height.
    EXPECT_FLOAT_EQ(camera.Position().y, -4);
    ASSERT_TRUE(Tap("Close"));
    Advance(1.1s);
    // After the way back the menu must react again, not merely be visible.
    EXPECT_TRUE(CanTap("Start") && CanTap("Shop"));
}

}  // namespace
}  // namespace dustup
