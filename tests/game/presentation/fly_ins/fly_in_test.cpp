/*
 * Checks that rewards flying to a header are credited exactly once, and that the number shown
 * there never strays from the balance. The first fixture builds a bare canvas with two counters
 * and three effects, and cuts flights short in different ways. The second opens the game's own
 * screens from tables and lets a purchase or another reward meet one that still flies or is being
 * counted up. A check after each frame watches the header meanwhile, so it has to be installed
 * before the meeting and removed before the next case starts.
 */
#include <fmt/core.h>

#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/scenes_gui.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/catalogue/shop_item.h"
#include "game/economy/decorations/magazine_item.h"
#include "game/economy/decorations/magazine_item_maps.h"
#include "game/economy/decorations/ui_magazine.h"
#include "game/economy/room/ui_room.h"
#include "game/economy/shop/pre_game_ui.h"
#include "game/economy/shop/shop_item_maps.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_ui_manager.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/counter_roll.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"
#include "game/presentation/fly_ins/goin_collection_vfx.h"
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"
#include "support/game_test.h"

namespace dustup {
namespace {

// Start() fills these references from the scene it builds, so the helpers below work only after
// it. The gift and the spread share the coin counter's icon as their target, and goin flies to its
// own counter.
struct FlyIns : GameTest {
    Ref<Text> counter;
    Ref<BalanceCounter> coins;
    Ref<BalanceCounter> goins;
    Ref<UICollectionVFX> gift;
    Ref<GlobalCoinVfx> spread;
    Ref<GoinCollectionVfx> goin;

    void Start() {
        // Start() runs several times in one test, and clearing the save lets each run compare
        // plain totals.
        prefs().DeleteAll();
        BootWithEmptyMaps();
        Load([this](Scene& scene) {
            GameObject& canvas = kit::AddCanvas(scene, "Canvas");
            counter = kit::AddCounter(canvas, "coin", Place::Top({0, -120}, {290, 84}));
            coins = ShowBalance(*counter, BalanceCounter::Currency::Coins);
            GameObject& target = IconOfCounter(*counter);
            goins = ShowBalance(kit::AddCounter(canvas, "goin", Place::Top({0, -240}, {290, 84})),
                                BalanceCounter::Currency::Goin);

            gift = canvas.Add<UICollectionVFX>();
            gift->vfxImageParent = AddFlyInIcons(canvas, "coin");
            gift->TargetRect = target;
            gift->headerCoinText = coins;
            spread = canvas.Add<GlobalCoinVfx>();
            spread->coins = {AddFlyInIcons(canvas, "coin"), target};
            goin = canvas.Add<GoinCollectionVfx>();
            goin->goins = {AddFlyInIcons(canvas, "goin"), IconOfCounter(*goins)};
            goin->goinText = goins;
        });
    }

    /// Goin that is credited before it flies, as a video's is.
    void FlyGoin(int amount) {
        GameData::instance->UpdateGoin(amount);
        goin->PlayGoinCollectVfx(amount);
    }

    // Here the callback given to the effect raises the balance, whereas FlyGoin credits first. The
    // tests thus cover both orders of paying.
    void Spread(int count) {
        spread->SpreadCoins(true, [](int coins) { SaveData::Instance().AddScoredCoins(coins); }, count,
                            {100, 100, 0});
    }
};

TEST_F(FlyIns, AGiftThatIsCreditedAlreadyRollsTheCounterOnArrival) {
    Start();
    // Credits the coins before the gift starts, and GiftInit must not credit them again. The
    // counter goes on showing 0 until the icons arrive.
    prefs().SetInt("ScoredCoins", 100);
    gift->GiftInit(100);
    Advance(0.6s);
    EXPECT_EQ(counter->String(), "0");

    ASSERT_TRUE(AdvanceUntil([&] { return counter->String() != "0"; }, 0.5s));
    // The roll is even and takes about a second: half a second after it begins it shows about 50
    // of 100. The tolerance of 2 covers the frame in which the wait above ended.
    Advance(0.5s);
    EXPECT_NEAR(std::stoi(counter->String()), 50, 2);
    Advance(0.6s);
    EXPECT_EQ(counter->String(), "100");
    // The icon's own image is the one that may remain. More would be flying copies that were never
    // removed.
    EXPECT_EQ(IconOfCounter(*counter).GetAllInChildren<Image>().size(), 1u) << "flying icons are still shown";
}

TEST_F(FlyIns, ARewardIsCreditedOnceHoweverItsFlightEnds) {
    // Each entry ends the flight in a different way. After any of them the totals have to be the
    // same.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"arrival", [&] { Advance(3s); }},
        {"another scene", [&] { Load([](Scene&) {}); }},
        {"a hidden screen", [&] { gift->Owner().SetActive(false); }},
        {"a pause",
         [&] {
             Application::Get().SetPaused(true);
             Application::Get().SetPaused(false);
         }},
        {"quitting", [&] { Application::Get().Quit(); }},
        {"a closed window", [&] { Relaunch(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Start();
        // Two flights of each kind overlap. When the ending comes, the first has flown for 0.5
        // seconds and the second for 0.2. The totals are 1 + 20 = 21 coins and 100 + 100 = 200
        // goin.
        Spread(1);
        FlyGoin(100);
        Advance(0.3s);
        Spread(20);
        FlyGoin(100);
        Advance(0.2s);

        end();
        // Read before more time passes, so the ending itself must have stored the coins still in
        // the air.
        EXPECT_EQ(prefs().GetInt("ScoredCoins"), 21);
        // Neither more time nor a new start may add anything. A flight that landed late or was
        // made good twice would raise the total above 21.
        Advance(3s);
        Relaunch();
        EXPECT_EQ(prefs().GetInt("ScoredCoins"), 21);
        EXPECT_EQ(prefs().GetInt("GOIN"), 200);
    }
}

// Gifts may overlap, and each that lands after a spend must count from what the spender showed, not down.
TEST_F(FlyIns, ASpendLandsEveryRewardInTheAirAtOnce) {
    Start();
    // Credits 500 in two gifts that start 0.2 seconds apart, so both are on their way when the
    // spend comes.
    for (const int prize : {300, 200}) {
        SaveData::Instance().AddScoredCoins(prize);
        gift->GiftInit(prize);
        Advance(0.2s);
    }
    CheckCountsTowards(counter, [] { return SaveData::Instance().GetCurrentScoredCoins(); });
    // Leaves 500 - 400 = 100. A gift that still added its own amount on landing would push the
    // counter past that.
    SaveData::Instance().AddScoredCoins(-400);
    Advance(3s);
    EXPECT_EQ(counter->String(), "100");
}

// These two are plain functions because Screen::balance is a plain function pointer.
int Coins() { return SaveData::Instance().GetCurrentScoredCoins(); }
int Goin() { return GameData::instance->GetGoin(); }

/// A screen whose header counts a balance up by rewards that fly to it.
struct Screen {
    const char* name;
    // Left empty for the shops, which are opened through Shop::open instead.
    std::function<void()> enter;
    // Looks the header up at each call, since the table is built before the screen and its text
    // exist.
    std::function<Text&()> counter;
    int (*balance)();
    int mostAFrame = 0;  ///< What its count-up adds a frame, if it counts rather than rolls.
};

/// The header, as the player reads it.
int Showing(const Text& counter) { return ShownNumber(counter); }

struct Headers : GameTest {
    /// Checks every frame from now on that the header moves only towards its balance.
    void Watch(const Screen& screen) {
        CheckCountsTowards(screen.counter(), screen.balance, screen.mostAFrame);
    }
    /// Once all has landed, the header shows the balance.
    void ExpectSettled(const Screen& screen) {
        Advance(5s);
        EXPECT_EQ(Showing(screen.counter()), screen.balance());
        // The check reads this screen's text, so it must be gone before the next case relaunches
        // the game.
        afterEachFrame = nullptr;
    }
    /// Until the header has counted up for a moment from what it shows now.
    void AwaitCountUp(const Screen& screen) {
        // The number is noted once, so a header that merely shows an earlier count doesn't pass:
        // it has to rise from here. The 0.2 seconds afterwards take the count well under way.
        const int from = Showing(screen.counter());
        ASSERT_TRUE(AdvanceUntil([&] { return Showing(screen.counter()) > from; }, 5s)) << "no count-up";
        Advance(0.2s);
    }

    void WatchVideo(std::string_view button) {
        Platform::Get().videos.outcome = VideoOutcome::Reward;
        ASSERT_TRUE(Tap(button));
        // Returns as soon as the video has closed. The reward is in the balance by then and its
        // icons are still flying, which is the moment the cases build on.
        ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
    }
};

// A video's reward is in the balance before it lands, so neither a spend nor a second video may take the
// header away from the balance, whether the reward is still in the air or the header counts it up.
TEST_F(Headers, InAShopTheHeaderOnlyEverMovesTowardsTheBalance) {
    struct Shop {
        Screen screen;
        void (LevelLoader::*open)();
        const char* scene;
        const char* video;
        int reward;
        // Both this and the price are functions, because neither can be known while the table is
        // built.
        std::string (*item)();  // The name of its card, once the catalogue is loaded.
        int (*price)();         // Of the card picked.
        // Takes the balance wanted, not a difference. UpdateGoin adds, so the goin entry passes
        // the target less what is there: 300 wanted with 120 stored gives 180.
        void (*setBalance)(int);
    };
    constexpr int kCherry = 0;
    const auto coins = []() -> Text& { return PreGameUI::Instance().headerCoinText->Require<Text>(); };
    const auto setCoins = [](int coins) { SaveData::Instance().SaveScoredCoins(coins); };
    const auto coinPrice = [] { return ShopItemMaps::Instance().lastItemClicked->Price; };
    const Shop shops[] = {
        {{"skins", {}, coins, Coins},
         &LevelLoader::LoadSkinScene,
         "SkinShopScene",
         "FreeCoins",
         PreGameUI::kVideoCoins,
         [] { return FindItemTemplate(kCherry)->prefab.name; },
         coinPrice,
         setCoins},
        {{"weapons", {}, coins, Coins},
         &LevelLoader::LoadWeaponScene,
         "WeaponShopScene",
         "FreeCoins",
         PreGameUI::kVideoCoins,
         [] { return std::string("Big Fish"); },
         coinPrice,
         setCoins},
        {{"decorations",
          {},
          []() -> Text& { return UIMagazine::Instance().goinVfx->goinText->Require<Text>(); },
          Goin},
         &LevelLoader::LoadMagazineScene,
         "MagazineScene",
         "FreeGoin",
         UIMagazine::kVideoGoin,
         [] { return std::string("Moving Boxes"); },
         [] { return MagazineItemMaps::Instance().lastItemClicked->Price; },
         [](int goin) { GameData::instance->UpdateGoin(goin - GameData::instance->GetGoin()); }},
    };
    const auto buy = [this] { ASSERT_TRUE(Tap("Buy")); };
    // Each case is what the player does once the first reward is paid. The cases that await the
    // count-up act during it, the others before the reward lands.
    const std::pair<const char*, std::function<void(const Shop&)>> cases[] = {
        {"a purchase while the reward flies", [&](const Shop&) { buy(); }},
        {"a purchase while the header counts it up",
         [&](const Shop& shop) {
             AwaitCountUp(shop.screen);
             buy();
         }},
        {"a second video while the first one's reward flies",
         [&](const Shop& shop) {
             Advance(0.2s);
             WatchVideo(shop.video);
         }},
        {"a second video while the header counts the first one up",
         [&](const Shop& shop) {
             AwaitCountUp(shop.screen);
             WatchVideo(shop.video);
         }},
    };
    // Three shops with four cases each make twelve runs, each on a cleared save.
    for (const Shop& shop : shops) {
        for (const auto& [name, meet] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", shop.screen.name, name));
            Relaunch();  // Each on a new engine, as the same scene opens again.
            prefs().DeleteAll();
            BootWithEmptyMaps();
            SaveData::Instance().SaveUnlockedCountOnType(5, Item::weapon);
            (*LevelLoader::instance.*shop.open)();
            ASSERT_TRUE(ArriveAt(shop.scene));
            // Picks the card, which also sets the last item clicked. The price below is read from
            // that, so it can't be asked for earlier.
            ASSERT_TRUE(Tap(shop.item()));
            // So that the purchase spends the reward too, and leaves nothing.
            const int price = shop.price();
            // With a price of 1000 and a reward of 300, for example, this stores 700: too little
            // now, and exactly enough once the video has paid.
            shop.setBalance(price - shop.reward);
            // Lets the header come to rest at the new balance, so that the check begins from a
            // number that's right.
            Advance(1.5s);
            EXPECT_FALSE(CanTap("Buy")) << "too dear before the video";

            Watch(shop.screen);
            WatchVideo(shop.video);
            // The balance already equals the price here, but the header must wait for the icons.
            EXPECT_EQ(Showing(shop.screen.counter()), price - shop.reward) << "the reward is in the air";
            meet(shop);
            // A purchase ends at 0. A second video ends at the price plus one reward, as the start
            // was one reward short and two were paid.
            ExpectSettled(shop.screen);
        }
    }
}

// Where rewards come one after another, each counts on from what the header shows: never back, and at
// the header's own pace.
TEST_F(Headers, ASecondRewardNeverTakesTheHeaderBack) {
    struct Row {
        Screen screen;
        std::function<void()> first;  ///< A reward that is in the balance, and flies to the header.
        std::function<void()> second;
    };
    const auto openBox = [this] { ASSERT_TRUE(Tap("Box")); };
    // At 3 a frame, 40 coins take at least 14 frames. At 60 frames a second that's slightly longer
    // than the 0.2 seconds AwaitCountUp lets pass, so the second smash still meets a running
    // count.
    const auto smash = [] { VfxManager::Instance().PlayRoomSystemDestructionVfx(kZero, 40); };
    const auto claim = [this] { ASSERT_TRUE(Tap("Claim")); };
    // The most that the counting headers may add in a frame. Two rewards that were counted side by
    // side would exceed it.
    constexpr int kCountStep = 3;
    const Row rows[] = {
        {{"gifts",
          [this] {
              // Three keys are enough for the two boxes that the row opens.
              prefs().SetInt("Key", 3);
              BootWithEmptyMaps();
              LevelLoader::instance->LoadGiftScene();
              ASSERT_TRUE(ArriveAt("GiftScene"));
          },
          []() -> Text& { return FindInScene<UICollectionVFX>()->headerCoinText->Require<Text>(); }, Coins},
         openBox,
         openBox},
        // The round's coins fly to the board's header as it opens, and the triple coins after them.
        {{"triple coins",
          [this] {
              BootWithEmptyMaps();
              prefs().SetInt("BAR_SESSION", 0);
              prefs().SetInt("PLAYER_STAGE", 4);
              GameData& game = *GameData::instance;
              // No round is played, so its result is written by hand. It has to be there before
              // the scene loads, because the board starts to fly the 200 coins as it opens.
              game.isWon = true;
              game.SaveEarnedCoins(200);
              game.SetUIPanelState(GameData::kResultBoard);
              LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
              ASSERT_TRUE(ArriveAt("LeaderboardScene"));
          },
          []() -> Text& {
              const auto& flyIns = PanelManager::instance->leaderBoard->Require<LeaderboardCollectionVFX>();
              return flyIns.headerCoinText->Require<Text>();
          },
          Coins},
         [] {},
         [this] { WatchVideo("TripleCoins"); }},
        {{"room",
          [this] {
              BootWithEmptyMaps();
              LevelLoader::instance->LoadRoomScene();
              ASSERT_TRUE(ArriveAt("_Room_Office"));
          },
          []() -> Text& { return UIRoom::Instance().currentCoins->Require<Text>(); }, Coins, kCountStep},
         smash,
         smash},
        {{"missions",
          [this] {
              BootWithEmptyMaps();
              prefs().SetInt("BAR_SESSION", 10);
              // The first visit makes the manager and draws its missions. The second opens the
              // screen with two of them complete, which gives the two taps on Claim something to
              // take.
              LevelLoader::instance->LoadMissionScene();
              ASSERT_TRUE(ArriveAt("MissionsScene"));
              MissionManager& missions = *MissionManager::instance;
              for (const PlayerMission* done :
                   {missions.active_DailyMissions[0].Pointer(), missions.active_WeeklyMissions[0].Pointer()})
                  MissionsReportListener::Instance().CallMissionComplete(done->mission);
              LevelLoader::instance->LoadMissionScene();
              ASSERT_TRUE(ArriveAt("MissionsScene"));
          },
          []() -> Text& { return MissionUIManager::Instance().playerCurrentGoin->Require<Text>(); }, Goin,
          kCountStep},
         claim,
         claim},
    };
    // The second reward comes either before the first has landed or while its amount is still
    // being added. A header that restarted from a stale number would jump back in one of these.
    const std::pair<const char*, std::function<void(const Screen&)>> meetings[] = {
        {"while the first flies", [this](const Screen&) { Advance(0.2s); }},
        {"while the header counts the first up", [this](const Screen& screen) { AwaitCountUp(screen); }},
    };
    for (const Row& row : rows) {
        for (const auto& [name, meet] : meetings) {
            SCOPED_TRACE(fmt::format("{}, the second reward {}", row.screen.name, name));
            Relaunch();
            // Cleared before entering, since each screen boots on the save and adds the values it
            // needs.
            prefs().DeleteAll();
            row.screen.enter();
            // Watches from before the first reward is triggered, so its own count-up is checked
            // too and not just the meeting of the two.
            Watch(row.screen);
            row.first();
            meet(row.screen);
            row.second();
            ExpectSettled(row.screen);
        }
    }
}

}  // namespace
}  // namespace dustup
