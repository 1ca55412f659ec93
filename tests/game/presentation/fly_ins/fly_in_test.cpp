#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/platform/application.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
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

}  // namespace
}  // namespace dustup
