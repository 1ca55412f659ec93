/*
 * Opens gift boxes with keys and videos and checks that the prizes are paid exactly once. Three
 * keys open three boxes, and each of two videos brings three more. Nine boxes hold the amounts
 * from 50 to 450 in steps of 50, with one amount giving way to a skin if the player lacks one.
 * Coins are stored when a box opens, while the header only shows them once they have flown in.
 */
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/save_data.h"
#include "game/economy/gifts/box_item.h"
#include "game/economy/gifts/gift_item_placer.h"
#include "game/economy/gifts/lucky_box_panel.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct GiftBoxes : GameTest {
    void Enter() {
        prefs().SetInt("Key", 3);
        // Starting from zero makes the balance equal to the winnings.
        prefs().SetInt("ScoredCoins", 0);
        BootWithEmptyMaps();
        LevelLoader::instance->LoadGiftScene();
        ASSERT_TRUE(ArriveAt("GiftScene"));
    }

    void OpenThree() {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("Box"));
        // The keys are used up, so the closed boxes no longer react.
        EXPECT_FALSE(CanTap("Box"));
    }

    void OpenAll() {
        OpenThree();
        for (int video = 0; video < 2; ++video) {
            ASSERT_TRUE(Tap("MoreBoxes"));
            OpenThree();
        }
        // Leaves time for the last coins to land.
        Advance(3s);
    }

    static const auto& Skins() { return FindInScene<GiftItemPlacer>()->allCharacters; }
    static int Coins() { return prefs().GetInt("ScoredCoins"); }
};

TEST_F(GiftBoxes, NineBoxesHoldOneSkinThatWasNotOwned) {
    Enter();
    // Which skin is missing does not matter; it only has to be the single one not owned.
    const int missing = Skins()[11]->UNIQUE_ID;
    for (const auto& skin : Skins()) {
        if (skin->UNIQUE_ID != missing) SaveData::Instance().SaveItemPurchase(skin->UNIQUE_ID);
    }
    OpenAll();

    EXPECT_TRUE(SaveData::Instance().HasGrantedGift(missing));
    EXPECT_EQ(FindAllInScene<BoxItem>().size(), 1u);
    // All nine amounts add up to 50 * (1 + 2 + ... + 9) = 2250. The skin replaces one of them, at
    // least 50 and at most 450, so 1800 to 2200 coins remain.
    EXPECT_GE(Coins(), 2250 - 450);
    EXPECT_LE(Coins(), 2250 - 50);
}

TEST_F(GiftBoxes, WithEverySkinOwnedEachAmountIsPaidOnceAndLeavingSpendsTheKeys) {
    Enter();
    for (const auto& skin : Skins()) SaveData::Instance().SaveItemPurchase(skin->UNIQUE_ID);
    OpenAll();

    EXPECT_EQ(Coins(), 2250);
    EXPECT_TRUE(Shows("2250"));
    // Two videos are the limit: no more boxes are on offer after the ninth.
    EXPECT_FALSE(CanTap("MoreBoxes"));
    ASSERT_TRUE(Tap("Next"));
    EXPECT_TRUE(AdvanceUntil([] { return ActiveScene().Name().starts_with("Level"); }));
    EXPECT_EQ(prefs().GetInt("Key"), 0);
}

TEST_F(GiftBoxes, OnlyAWatchedVideoBringsMoreBoxes) {
    Enter();
    OpenThree();
    // The space key must not bring boxes either.
    Input::Get().PressKey(Key::Space);
    for (const VideoOutcome outcome : {VideoOutcome::Close, VideoOutcome::Fail}) {
        Platform::Get().videos.outcome = outcome;
        ASSERT_TRUE(Tap("MoreBoxes"));
        Advance(5s);
        EXPECT_FALSE(CanTap("Box"));
        EXPECT_TRUE(Shows("3 MORE"));
    }
}

TEST_F(GiftBoxes, CoinsInFlightArePaidOnceHoweverTheVisitEnds) {
    // Each way out cuts in while the coins are still flying.
    const std::function<void()> endings[] = {
        [this] { Tap("NoThanks"); },
        [] {
            Application::Get().SetPaused(true);
            Application::Get().SetPaused(false);
        },
        [] { Application::Get().Quit(); },
    };
    for (const auto& end : endings) {
        // Every ending needs a fresh game with three keys and no coins.
        Relaunch();
        Enter();
        // With the skins owned, each box holds coins and its label shows the amount.
        for (const auto& skin : Skins()) SaveData::Instance().SaveItemPurchase(skin->UNIQUE_ID);
        OpenThree();
        Advance(0.2s);
        int shown = 0;
        for (int amount = 50; amount <= 450; amount += 50) {
            // No amount occurs twice in a visit, so looking once for each label gives the full
            // sum.
            if (Shows(fmt::format("+{}", amount))) shown += amount;
        }
        ASSERT_EQ(Coins(), shown);

        end();
        Advance(3s);
        // Neither the ending nor the landing may pay the coins again.
        EXPECT_EQ(Coins(), shown);
        EXPECT_EQ(prefs().GetInt("Key"), 0);
    }
}

// A game killed in any frame of the visit keeps the keys or what they bought, never both, and loses nothing.
TEST_F(GiftBoxes, EveryFrameStoresTheKeysOrTheirPrizesButNeverBoth) {
    Enter();
    for (const auto& skin : Skins()) SaveData::Instance().SaveItemPurchase(skin->UNIQUE_ID);
    LuckyBoxPanel& panel = *FindInScene<LuckyBoxPanel>();
    int opened = 0;
    // Adds up what the boxes announce, independently of the save.
    panel.BoxOpened.Subscribe(&panel, [&](GameObject&, int coins) { opened += coins; });
    CheckEveryCommit([&](const PrefValues& saved) {
        const int keys = IntIn(saved, "Key");
        const int coins = IntIn(saved, "ScoredCoins");
        // The first box spends all three keys at once: if it holds 150, each commit from then on
        // must have 0 keys and the 150 coins, plus whatever later boxes add.
        if (opened == 0 ? keys == 3 && coins == 0 : keys == 0 && coins == opened)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << keys << " keys and " << coins << " coins, with " << opened << " in the open boxes";
    });
    OpenThree();
    EXPECT_EQ(panel.Require<UICollectionVFX>().headerCoinText->Require<Text>().String(), "0")
        << "it waits for the coins";
    ASSERT_TRUE(Tap("MoreBoxes"));
    OpenThree();
    Advance(3s);
    EXPECT_TRUE(Shows(std::to_string(opened)));
}

}  // namespace
}  // namespace dustup
