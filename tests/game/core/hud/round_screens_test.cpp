/*
 * Plays rounds through their screens and checks what can be tapped, what is shown and what is
 * saved when the player dies, revives or wins. The fixture boots the game, and a test then starts
 * a round, makes a fighter fall off and advances until a button or scene appears. Video outcomes
 * are set by the tests, so the paths with and without a reward can both be followed.
 */
#include "engine/ui/text.h"
#include "game/core/hud/level_start_panel.h"
#include "game/core/save/game_data.h"
#include "game/menus/home/ui_start_menu.h"
#include "support/home_test.h"

namespace dustup {
namespace {

class RoundScreens : public HomeTest {
protected:
    RoundScreens() { Boot(); }

    // Returns as soon as "Revive" can be tapped, so the waits in the tests count from the opening
    // of the offer. A failed assertion leaves only this helper, not the test that called it.
    void OpenOffer() {
        StartQuietRound();
        player().FallOff();
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("Revive"); }));
    }

    static bool IsOver() { return GameEvents::Instance().RoundIsOver; }
};

TEST_F(RoundScreens, AnOfferLeftAloneIgnoresTheBackKeyAndLosesTheRoundOnce) {
    OpenOffer();
    Back();
    EXPECT_FALSE(Shows("Paused!") || CanTap("Settings"));
    // Counted from the opening, "NoThanks" is missing at 2.3 seconds and there at 4.3, and the
    // round is lost within the following 0.3.
    Advance(2.3s);
    EXPECT_FALSE(CanTap("NoThanks"));
    Advance(2s);
    EXPECT_TRUE(CanTap("NoThanks"));
    EXPECT_FALSE(IsOver());

    ASSERT_TRUE(AdvanceUntil(IsOver, 0.3s));
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    EXPECT_FALSE(GameData::instance->isWon);
    EXPECT_EQ(prefs().GetInt("LOST_ROUNDS"), 1);
    EXPECT_EQ(prefs().GetInt("ROUND"), 1);
}

TEST_F(RoundScreens, TheSettingsFoldForTheRoundAndTheOfferClearsTheHomePanelsLastParts) {
    ASSERT_TRUE(Tap("Settings"));
    Advance(0.3s);
    ASSERT_TRUE(CanTap("Sound"));
    StartQuietRound();
    Advance(0.3s);
    EXPECT_TRUE(CanTap("Settings"));
    EXPECT_FALSE(CanTap("Sound"));

    player().FallOff();
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("Revive"); }));
    const GameObject& panel = *World::Get().FindObject(UIStartMenu::kFullPanelName);
    const int parts = panel.ChildCount();
    // The parts are counted from the end, so adding a child behind them changes which two are
    // checked.
    EXPECT_FALSE(panel.Child(parts - 1).IsActiveSelf() || panel.Child(parts - 2).IsActiveSelf());
}

TEST_F(RoundScreens, AWatchedVideoBringsBackThePlayerAndTheHud) {
    OpenOffer();
    Tap("Revive");
    // The back key comes while the video is being dealt with, and must not leave the pause screen
    // open once the player is back.
    Back();
    Advance(3s);
    EXPECT_FALSE(player().Dead() || Shows("Paused!") || CanTap("Revive"));
    EXPECT_TRUE(CanTap("Settings"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RoundScreens, AVideoThatDoesNotPayRestartsTheCountdownWhereItStopped) {
    OpenOffer();
    // An untouched offer is lost by about 4.6 seconds. Here 3.5 pass first and each video adds
    // 1.5, yet "2" is still shown after all three, so that time is not taken from the countdown.
    Advance(3.5s);
    for (const VideoOutcome outcome : {VideoOutcome::Close, VideoOutcome::Fail, VideoOutcome::None}) {
        SetVideos(outcome);
        ASSERT_TRUE(Tap("Revive"));
        Advance(1.5s);
        EXPECT_TRUE(Shows("REVIVE") && Shows("2") && player().Dead());
    }
    EXPECT_TRUE(Shows("Sorry !\n There was a problem loading advertisement."));

    // What remains after the last video runs out between 1.8 and 2.3 seconds later.
    Advance(1.8s);
    EXPECT_FALSE(IsOver());
    EXPECT_TRUE(AdvanceUntil(IsOver, 0.5s));
}

TEST_F(RoundScreens, AWinIsBookedAndItsKeyLeadsToTheLeaderboard) {
    StartQuietRound();
    for (AiBrain* each : FindAllInScene<AiBrain>()) each->FallOff();
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    EXPECT_EQ(prefs().GetInt("WON_ROUNDS"), 1);
    EXPECT_EQ(prefs().GetInt("VIRTUAL_LEVEL"), 2);
    EXPECT_EQ(prefs().GetInt("Key"), 1);
    EXPECT_GT(prefs().GetInt("TOTAL_SCORE"), 0);
}

TEST_F(RoundScreens, TheStartPanelBeginsAFrozenRoundAfterFiveSeconds) {
    ActiveScene().Spawn(
        {"Panel", [](GameObject& panel) { panel.Add<LevelStartPanel>().loadingText = panel.Add<Text>(); }});
    // The round begins between 4.9 and 5.1 seconds, while the scale is still 0, so the panel
    // cannot wait on scaled time.
    Advance(4.9s);
    EXPECT_TRUE(FindInScene<LevelStartPanel>()->loadingText->String().starts_with("Looking for players"));
    EXPECT_EQ(Time::Scale(), 0);
    Advance(0.2s);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dustup
