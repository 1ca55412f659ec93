/*
 * Drives the back key, the dialogs it opens or closes, and a toast. Tests press Back or tap
 * buttons by name, then read what is shown, the time scale and the stored values.
 */
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/menus/dialogs/message_container.h"
#include "support/home_test.h"

namespace dustup {
namespace {

using Dialogs = HomeTest;

TEST_F(Dialogs, BackAtHomeAsksBeforeQuittingAndLeavesTimeFrozen) {
    Boot();
    Back();
    EXPECT_TRUE(Shows("Do you want to exit?"));
    EXPECT_FALSE(CanTap("Start"));

    Back();
    EXPECT_FALSE(Shows("Do you want to exit?"));
    // No round has started yet, so closing the question must not set time running.
    EXPECT_EQ(Time::Scale(), 0);

    Back();
    Tap("Exit");
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(Dialogs, APauseOutlastsTheEndOfASlowMotion) {
    Boot();
    StartQuietRound();
    GameEvents::Instance().GoToSlowMotion();
    Back();
    // Three seconds outlast the slow motion, whose end must not lift the pause.
    Advance(3s);
    EXPECT_TRUE(Shows("Paused!") && CanTap("Quit"));
    EXPECT_EQ(Time::Scale(), 0);

    Back();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Dialogs, BackLeavesAMenuForWhereItWasOpenedFrom) {
    BootWithEmptyMaps();
    const std::string map = ActiveScene().Name();
    // Each pair is a menu and the scene Back leads to. The magazine returns to the office even
    // though this loop opens it from the map.
    const std::pair<std::string, std::string> routes[] = {
        {"SkinShopScene", map}, {"WeaponShopScene", map},  {"MissionsScene", map},
        {"_Room_Office", map},  {"LeaderboardScene", map}, {"MagazineScene", "_Room_Office"}};
    GameData::instance->SetUIPanelState(GameData::kHomeBoard);
    for (const auto& route : routes) {
        LevelLoader::instance->ManualLevelLoad(World::Get().BuildIndexOf(route.first));
        ASSERT_TRUE(ArriveAt(route.first));
        Back();
        EXPECT_TRUE(ArriveAt(route.second)) << route.first;
    }
}

TEST_F(Dialogs, AToastShownTwiceGoesWithItsFirstTimer) {
    Boot();
    MessageContainer::Announce(MessageContainer::kThanksForRating);
    Advance(1.5s);
    // The second call comes at 1.5 seconds and does not extend the toast: it still shows at 2.4
    // and is gone by 2.8.
    MessageContainer::Announce(0);
    Advance(0.9s);
    EXPECT_TRUE(Shows("Thank you for rating !!"));
    Advance(0.4s);
    EXPECT_FALSE(Shows("Thank you for rating !!"));
}

TEST_F(Dialogs, ANewGamePlusResetsTheClimbOnceAndKeepsBelongings) {
    prefs().SetInt("GAME_FINISHED", 1);
    prefs().SetInt("PLAYER_RANK", 1);
    prefs().SetInt("ScoredCoins", 90);
    Boot();
    ASSERT_TRUE(Tap("Settings") && Tap("NewGamePlus"));
    Back();
    // Back closes the reset question without raising the exit question in its place, and the rank
    // is untouched.
    EXPECT_FALSE(CanTap("Reset") || CanTap("Exit"));
    EXPECT_EQ(GameData::instance->GetPlayerRank(), 1);

    Tap("NewGamePlus");
    Advance(0.6s);
    ASSERT_TRUE(Tap("Reset"));
    // The rank returns to 1500, the bottom, while the 90 coins stay.
    EXPECT_EQ(GameData::instance->GetPlayerRank(), 1500);
    EXPECT_EQ(prefs().GetInt("NEW_GAME_PLUS"), 1);
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 90);
    EXPECT_FALSE(CanTap("NewGamePlus"));
}

}  // namespace
}  // namespace dustup
