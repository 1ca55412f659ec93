/*
 * Exercises the home screen that lies over a level with time stopped, from its header and footer
 * to the name editor and the developer inputs. Several tests write stored values and then boot or
 * relaunch, so that the screen is built from a known save. Two others load a small scene of their
 * own to try a single component. Results are read through button names, visible text, stored
 * values and object positions.
 */
#include "content/effects/prize_effects.h"
#include "content/fighters/fighter_rig.h"
#include "content/layers.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/platform/wall_clock.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/stored_values.h"
#include "game/menus/home/flag_panel.h"
#include "game/menus/home/home_screen_fall.h"
#include "game/menus/home/my_ui_transition.h"
#include "game/menus/home/ui_start_menu.h"
#include "game/menus/missions/mission.h"
#include "playtest/allocation_counter.h"
#include "support/home_test.h"

namespace dustup {
namespace {

using HomeScreen = HomeTest;

TEST_F(HomeScreen, StartLeavesOnlyTheHeaderAndTheSettingsOverTheRound) {
    BootWithEmptyMaps();
    prefs().SetInt("ScoredCoins", 1234);
    prefs().SetInt("BAR_SESSION", 2);
    // The values were written after the first boot, so the game is started again to build the
    // screen from them.
    Relaunch();
    Boot();
    // The label counts from one: a stored session of 2 shows as level 3.
    EXPECT_TRUE(Shows("LEVEL 3"));
    EXPECT_EQ(Time::Scale(), 0);

    StartQuietRound();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameData::instance->popupPermission);
    EXPECT_TRUE(Shows("1234"));
    EXPECT_FALSE(Shows("LEVEL 3") || CanTap("Start") || CanTap("EditName") || CanTap("Kill Button"));

    ASSERT_TRUE(Tap("Settings") && Tap("Sound"));
    // The default of 1 is what a missing key would give, so 0 proves that the tap was stored.
    EXPECT_EQ(prefs().GetInt("SOUND", 1), 0);
}

TEST_F(HomeScreen, MissionsAndTheRoomOpenWithTheLevel) {
    Boot();
    // The values stand on either side of the two thresholds, 4 for the missions and 14 for the
    // room.
    for (const int fills : {3, 4, 13, 14}) {
        GameData::instance->SetBarSession(fills);
        // The footer is refreshed by hand, which saves a reboot for each value.
        UIStartMenu::Instance().ConfigFooterButtons();
        EXPECT_EQ(CanTap("Missions"), fills >= 4) << fills;
        EXPECT_EQ(CanTap("Room"), fills >= 14) << fills;
    }
}

// The footer's badge tells of new missions, and its own mark of a reward that waits; neither hides the other.
TEST_F(HomeScreen, TheMissionButtonTellsNewsAndRewardsApart) {
    // The stored keys are numbered from one below the enum's value.
    constexpr int kWin = static_cast<int>(Mission::DailyWin) - 1;
    prefs().SetInt("DATA_VERSION", 26);
    prefs().SetInt("BAR_SESSION", 4);
    prefs().SetInt("timerStarted", 1);
    for (const char* key : {"DailyMissionTime", "WeeklyMissionTime"})
        prefs().SetString(key, FormatTimestamp(WallClock::Get().Now()));
    prefs().SetInt(NumberedKey("SaveMissionActive", kWin), 1);

    struct Case {
        int news;
        bool completed;
    };
    // The third case is the one that shows both marks lit together; the first two show that
    // neither lights the other.
    for (const Case& each : {Case{1, false}, Case{0, true}, Case{1, true}}) {
        prefs().SetInt("MISSION_NOTIFICATION", each.news);
        prefs().SetInt(NumberedKey("SaveMissionCompleted", kWin), each.completed ? 1 : 0);
        Relaunch();
        Boot();
        const UIStartMenu& menu = UIStartMenu::Instance();
        EXPECT_EQ(menu.missionButton.badge->IsActive(), each.news == 1) << each.news << each.completed;
        EXPECT_EQ(menu.missionNotificationIcon->IsActive(), each.completed) << each.news << each.completed;
    }
}

TEST_F(HomeScreen, TheHintGoesAtATouchEvenOnAButtonAndIsNotForWinners) {
    Boot();
    EXPECT_TRUE(Shows("THROW"));
    // One tap has to do both jobs: press the button and dismiss the hint.
    Tap("Settings");
    EXPECT_FALSE(Shows("THROW"));

    prefs().SetInt("WON_ROUNDS", 1);
    Relaunch();
    Boot();
    EXPECT_FALSE(Shows("THROW"));
}

TEST_F(HomeScreen, ANameIsCleanedCutAndKeptWithItsFlag) {
    // The bytes FF and FE cannot occur in UTF-8 and are dropped, which joins the two halves to
    // "Broken".
    prefs().SetString("PLAYER_NAME", "Bro\xFF\xFEken");
    Boot();
    EXPECT_TRUE(Shows("Broken"));

    Tap("EditName");
    EXPECT_FALSE(CanTap("Start"));
    // A name of blanks alone is not taken, so the old one survives.
    Type("   ");
    Back();
    EXPECT_EQ(prefs().GetString("PLAYER_NAME"), "Broken");
    // The key was used up by closing the editor and must not also ask about quitting.
    EXPECT_FALSE(CanTap("Exit"));

    Tap("EditName");
    Advance(0.6s);
    // C3 opens a two-byte sequence that the following space does not complete, so it is dropped.
    // The rest is cut to 16 characters, as the expected text below shows; counted in bytes that
    // text is far longer, so the limit is not one of bytes.
    Type("Zoë\xC3 の とても長い名前ですよね、本当に");
    ASSERT_TRUE(Tap("Flag br") && Tap("ConfirmName"));
    Relaunch();
    Boot();
    EXPECT_TRUE(Shows("Zoë の とても長い名前ですよ"));
    EXPECT_EQ(FindInScene<FlagPanel>()->flagImage->sprite->name, "br");
}

TEST_F(HomeScreen, DeveloperInputsIgnoreWhatIsNoFittingNumber) {
    Boot({.testButtons = true});
    // Empty, no digits, digits with a tail, negative, and too large for a 32-bit int. One field
    // serves both buttons, so each text is tried on both.
    for (const char* text : {"", "x", "3x", "-1", "99999999999"}) {
        UIStartMenu::Instance().levelField->SetText(text);
        ASSERT_TRUE(Tap("Select Level Button") && Tap("Select Session Button"));
        EXPECT_FALSE(LevelLoader::instance->IsLoadPending()) << text;
        EXPECT_EQ(GameData::instance->GetBarSession(), 0) << text;
    }

    UIStartMenu::Instance().levelField->SetText("31");
    Tap("Select Level Button");
    EXPECT_TRUE(ArriveAt("MissionsScene"));
}

TEST_F(HomeScreen, TheTransitionKeyNeedsTheDeveloperSwitch) {
    BootWithEmptyMaps();
    Ref<GameObject> panel;
    Ref<Canvas> shop;
    Load([&](Scene& scene) {
        shop = scene.Create("Shop Canvas").Add<Canvas>();
        shop->SetEnabled(false);
        auto& transition = scene.Add<MyUITransition>();
        for (auto* anchor : {&transition.left, &transition.right, &transition.up, &transition.down}) {
            *anchor = scene.Create("Anchor");
        }
        panel = scene.Add<RectTransform>().Owner();
        panel->tag = "Down";
    });

    // The switched-off case has to run first: once the panel has moved to -700, a check for 0
    // could no longer pass.
    for (const bool developer : {false, true}) {
        LevelLoader::instance->testButtons = developer;
        Input::Get().PressKey(Key::A);
        Advance(1.1s);
        EXPECT_EQ(panel->Position().y, developer ? -700 : 0);
        EXPECT_EQ(shop->IsEnabled(), developer);
    }
}

TEST_F(HomeScreen, ASteadyFrameAllocatesNothing) {
    Boot();
    Tap("EditName");
    // Opening the editor may allocate; the second lets it settle, so that the count covers just
    // the 30 steady frames.
    Advance(1s);
    const size_t before = AllocationCount();
    Step(30);
    EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST_F(HomeScreen, TheKnockedOutFigureLiesForThreeSecondsAndGetsUp) {
    BootWithEmptyMaps();
    Ref<GameObject> head;
    float standing = 0;
    Load([&](Scene& scene) {
        GameObject& floor = scene.Create("Floor", {0, -1, 0});
        floor.SetLayer(kGroundLayer);
        floor.Add<BoxCollider>(Vec3(40, 2, 40));

        GameObject& figure = scene.Create("Figure");
        const FighterRig rig = BuildFighterRig(figure, Physique::Male);
        head = rig.BoneObject(Bone::Head);
        // The height is taken while the figure still stands as built, before any physics step, and
        // serves as the measure for both checks below.
        standing = head->Position().y;
        auto& fall = figure.Add<HomeScreenFall>();
        fall.master = rig.muscles;
        fall.stunVfx = AddUpgradeEffect(figure);
        fall.p = rig.character;
        // The puppet reports that it is up again through this event; the test wires it to the fall
        // by hand.
        rig.puppet.onGetUp.Subscribe(&fall, &HomeScreenFall::OnGetup);
    });

    // Just short of three seconds the head must still be below half its standing height.
    Advance(2.9s);
    EXPECT_LT(head->Position().y, standing / 2);
    Advance(5s);
    EXPECT_NEAR(head->Position().y, standing, 0.4f);
    // Flat leaves the height out: the figure gets up within 1 unit of where it was built.
    EXPECT_TRUE(Near(Flat(head->Position()), kZero, 1));
}

}  // namespace
}  // namespace dustup
