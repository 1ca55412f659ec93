#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"
#include "game/presentation/fly_ins/goin_collection_vfx.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct FlyIns : GameTest {
    Ref<Text> counter;
    Ref<UICollectionVFX> gift;
    Ref<GlobalCoinVfx> spread;
    Ref<GoinCollectionVfx> goin;

    void Start() {
        prefs().DeleteAll();
        BootWithEmptyMaps();
        Load([this](Scene& scene) {
            GameObject& canvas = kit::AddCanvas(scene, "Canvas");
            counter = kit::AddCounter(canvas, "coin", Place::Top({0, -120}, {290, 84}));
            GameObject& target = IconOfCounter(*counter);

            gift = canvas.Add<UICollectionVFX>();
            gift->vfxImageParent = AddFlyInIcons(canvas, "coin");
            gift->TargetRect = target;
            gift->headerCoinText = counter;
            spread = canvas.Add<GlobalCoinVfx>();
            spread->coins = {AddFlyInIcons(canvas, "coin"), target};
            goin = canvas.Add<GoinCollectionVfx>();
            goin->goins = {AddFlyInIcons(canvas, "goin"), target};
            goin->goinText = counter;
        });
    }

    /// Goin that is credited before it flies, as a video's is.
    void FlyGoin(int amount) {
        GameData::instance->UpdateGoin(amount);
        goin->PlayGoinCollectVfx(amount);
    }

    void Spread(int count) {
        spread->SpreadCoins(true, [](int coins) { SaveData::Instance().AddScoredCoins(coins); }, count,
                            {100, 100, 0});
    }
};

TEST_F(FlyIns, AGiftThatIsCreditedAlreadyRollsTheCounterOnArrival) {
    Start();
    prefs().SetInt("ScoredCoins", 100);
    gift->GiftInit(100);
    Advance(0.6s);
    EXPECT_EQ(counter->String(), "0");

    ASSERT_TRUE(AdvanceUntil([&] { return counter->String() != "0"; }, 0.5s));
    Advance(0.5s);
    EXPECT_NEAR(std::stoi(counter->String()), 50, 2);
    Advance(0.6s);
    EXPECT_EQ(counter->String(), "100");
    EXPECT_EQ(IconOfCounter(*counter).GetAllInChildren<Image>().size(), 1u) << "flying icons are still shown";
}

TEST_F(FlyIns, ARewardIsCreditedOnceHoweverItsFlightEnds) {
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
        Spread(1);
        FlyGoin(100);
        Advance(0.3s);
        Spread(20);
        FlyGoin(100);
        Advance(0.2s);

        end();
        EXPECT_EQ(prefs().GetInt("ScoredCoins"), 21);
        Advance(3s);
        Relaunch();
        EXPECT_EQ(prefs().GetInt("ScoredCoins"), 21);
        EXPECT_EQ(prefs().GetInt("GOIN"), 200);
    }
}

// Gifts may overlap, and each that lands after a spend must count from what the spender showed, not down.
TEST_F(FlyIns, ASpendLandsEveryRewardInTheAirAtOnce) {
    Start();
    for (const int prize : {300, 200}) {
        SaveData::Instance().AddScoredCoins(prize);
        gift->GiftInit(prize);
        Advance(0.2s);
    }
    CheckCountsTowards(counter, [] { return SaveData::Instance().GetCurrentScoredCoins(); });
    SaveData::Instance().AddScoredCoins(-400);
    counter->SetNumber(100);  // As the shops' till shows a spend.
    Advance(3s);
    EXPECT_EQ(counter->String(), "100");
}

// A video's reward is in the balance before it lands, so a spend in its flight must not take the counter
// below what it showed: the reward lands at once, and the spend is shown as every spend is.
TEST_F(FlyIns, ASpendWhileARewardFliesKeepsTheCounterBetweenWhatItShowedAndTheBalance) {
    struct Shop {
        const char* name;
        void (LevelLoader::*open)();
        const char* scene;
        const char* video;
        std::string (*item)();  // The name of its card, once the catalogue is loaded.
        Ref<Text> Bank::*counter;
        int (*balance)();
        int start;
        int left;  // After the video and the purchase.
    };
    constexpr int kCherry = 0;
    const Shop shops[] = {
        // A video of 500 coins, and a skin of 500.
        {"skins", &LevelLoader::LoadSkinScene, "SkinShopScene", "FreeCoins",
         [] { return FindItemTemplate(kCherry)->prefab.name; }, &Bank::playerCurrentCoinsText,
         [] { return SaveData::Instance().GetCurrentScoredCoins(); }, 100, 100},
        // A video of 100 goin, and a decoration of 200.
        {"decorations", &LevelLoader::LoadMagazineScene, "MagazineScene", "FreeGoin",
         [] { return std::string("Water Cooler"); }, &Bank::playerCurrentGoinsText,
         [] { return GameData::instance->GetGoin(); }, 100, 0},
    };
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.name);
        prefs().DeleteAll();
        prefs().SetInt("ScoredCoins", shop.start);
        prefs().SetInt("GOIN", shop.start);
        BootWithEmptyMaps();
        (*LevelLoader::instance.*shop.open)();
        ASSERT_TRUE(ArriveAt(shop.scene));
        ASSERT_TRUE(Tap(shop.item()));
        EXPECT_FALSE(CanTap("Buy")) << "too dear before the video";

        const Ref<Text> counter = Bank::Instance().*shop.counter;
        CheckCountsTowards(counter, shop.balance);
        Platform::Get().videos.outcome = VideoOutcome::Reward;
        ASSERT_TRUE(Tap(shop.video));
        ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
        EXPECT_EQ(counter->String(), std::to_string(shop.start)) << "the reward is in the air";
        ASSERT_TRUE(Tap("Buy"));
        EXPECT_EQ(shop.balance(), shop.left);
        Advance(4s);
        EXPECT_EQ(counter->String(), std::to_string(shop.left));
        afterEachFrame = nullptr;
    }
}

}  // namespace
}  // namespace dustup
