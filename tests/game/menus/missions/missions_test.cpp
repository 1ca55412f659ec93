/*
 * Tests the rules behind missions through reports, stored preferences and the clock rather than
 * through buttons. A test first writes a save, with a level alone or with chosen missions already
 * active, and then boots on it. Reports pass through the listener and end up as counters in the
 * preferences, while the manager's lists and flags tell which missions run, are complete or have
 * been claimed. Renewal is reached by moving the wall clock and loading the missions again.
 */
#include "engine/base/lists.h"
#include "engine/platform/wall_clock.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/missions_report_listener.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct Missions : GameTest {
    static MissionManager& manager() { return *MissionManager::instance; }
    // Mission values start at 1 and the list at 0, so the list has to stay in the order of the
    // enum.
    static PlayerMission& MissionOf(Mission kind) {
        return *manager().AllPlayerMissions[static_cast<int>(kind) - 1];
    }

    // Sends separate reports, so that Report(kind, 5) raises a counter five times by one.
    static void Report(Mission kind, int times = 1) {
        for (int i = 0; i < times; ++i) MissionsReportListener::Instance().ReceiveReportOnMission(kind);
    }

    // The preferences come first because the boot decides whether there is a manager. The stored
    // number is one less than the level: level 5 is saved as 4.
    void StartAtLevel(int level) {
        prefs().SetInt("DATA_VERSION", 26);
        prefs().SetInt("BAR_SESSION", level - 1);
        BootWithEmptyMaps();
    }

    /// Starts on a save whose periods have just begun with these missions.
    void StartWith(const std::vector<Mission>& active) {
        // Both periods begin at the present moment, so the daily missions are due a full 24 hours
        // from here and the weekly ones seven days from here.
        prefs().SetInt("timerStarted", 1);
        for (const char* key : {"DailyMissionTime", "WeeklyMissionTime"}) {
            prefs().SetString(key, FormatTimestamp(WallClock::Get().Now()));
        }
        // The key ends in the value less one, the same index that MissionOf uses.
        for (const Mission kind : active)
            prefs().SetInt(NumberedKey("SaveMissionActive", static_cast<int>(kind) - 1), 1);
        // Comes last, as it boots: the active missions and the period starts have to be stored by
        // then.
        StartAtLevel(40);
    }

    static std::vector<int> ActiveCounts() {
        return {Count(manager().active_DailyMissions), Count(manager().active_WeeklyMissions),
                Count(manager().active_SecretMissions)};
    }
};

TEST_F(Missions, BeginAtLevelFiveAndSurviveARestart) {
    StartAtLevel(4);
    EXPECT_FALSE(MissionManager::instance);
    // There is no manager to take this report, and sending it must still be harmless.
    Report(Mission::DailyWin);

    std::vector<Mission> drawn[2];
    for (std::vector<Mission>& kinds : drawn) {
        // The first pass draws missions and the second has to find them again. One hour between
        // the two is too short for the daily missions to renew.
        Relaunch(1h);
        StartAtLevel(5);
        manager().LoadActiveMissionOnUI();
        Step();
        EXPECT_EQ(ActiveCounts(), (std::vector{3, 3, 1}));
        for (MissionTracker* tracker : FindAllInScene<MissionTracker>()) {
            kinds.push_back(tracker->Mission);
            EXPECT_LE(tracker->PlayerMission->requiredPlayerLevel, 5);
        }
    }
    // Three daily, three weekly and one secret mission make seven trackers, and the second run
    // must list the same seven in the same order.
    EXPECT_EQ(Count(drawn[0]), 7);
    EXPECT_EQ(drawn[0], drawn[1]);
}

TEST_F(Missions, CompleteOnTheirLastReportAndNoSooner) {
    const std::map<Mission, int> targets = {
        {Mission::DailyWin, 5},
        {Mission::DailyStartWeapon, 2},
        {Mission::WeeklyKnockout, 50},
        {Mission::WeeklyKillEnemies, 24},
        {Mission::WeeklyEnemyIntoHelicopter, 5},
        {Mission::DailyWinTrain, 1},
    };
    std::vector<Mission> kinds;
    for (const auto& each : targets) kinds.push_back(each.first);
    StartWith(kinds);

    for (const auto& [kind, target] : targets) {
        // With a target of 1 this sends nothing, which checks that the mission doesn't start out
        // complete.
        Report(kind, target - 1);
        EXPECT_FALSE(MissionOf(kind).Completed) << MissionName(kind);
        Report(kind);
        EXPECT_TRUE(manager().HasAnyUnclaimedMission()) << MissionName(kind);
        // The question covers the whole set of missions, so each has to be claimed before the next
        // is tested. An unclaimed one would make the next check pass by itself.
        manager().MissionClaimed(MissionOf(kind));
        EXPECT_FALSE(manager().HasAnyUnclaimedMission());
    }
    // This mission isn't among the active ones, so its report must not even leave a counter
    // behind.
    Report(Mission::WeeklyWin);
    EXPECT_FALSE(prefs().HasKey("weeklyWin"));
    // A claim doesn't clear the counter: the five reports from the loop are still stored.
    EXPECT_EQ(prefs().GetInt("enemyHelicpter"), 5);
}

TEST_F(Missions, AHeroSkinCountsWhenBoughtButNotAsAGift) {
    StartWith({Mission::WeeklyUnlockHeroSkin});
    // The gift comes first, since a purchase would complete the mission and hide whatever the gift
    // did. The two items differ, so the second is new to the player.
    SaveData::Instance().SaveItemGifted(200);
    EXPECT_FALSE(manager().HasAnyUnclaimedMission());
    SaveData::Instance().SaveItemPurchase(201);
    EXPECT_TRUE(manager().HasAnyUnclaimedMission());
}

TEST_F(Missions, DailyOnesRenewAfterADayAndTheOthersAfterAWeek) {
    StartWith({Mission::DailyWin, Mission::WeeklyWin, Mission::SecretDestoryWeapons});
    for (const Mission kind : {Mission::DailyWin, Mission::WeeklyWin, Mission::SecretDestoryWeapons})
        Report(kind, 5);
    manager().MissionClaimed(MissionOf(Mission::DailyWin));
    // The clock moves before the load, because the load is what compares the time with the stored
    // periods. The waits add up from one call to the next.
    const auto reloadAfter = [](std::chrono::seconds time) {
        WallClock::Get().Advance(time);
        manager().LoadCurrentMissions();
    };

    reloadAfter(24h - 10s);
    EXPECT_EQ(ActiveCounts(), (std::vector{1, 1, 1}));

    // This brings the total to 24 hours. The daily missions are drawn anew up to three, although
    // the save began with one, and the claim and counter of the old one are gone.
    reloadAfter(10s);
    EXPECT_EQ(ActiveCounts(), (std::vector{3, 1, 1}));
    EXPECT_FALSE(prefs().HasKey("dailyWin"));
    EXPECT_FALSE(MissionOf(Mission::DailyWin).Claimed);
    EXPECT_EQ(prefs().GetInt("weeklyWin"), 5);

    // Seven days in all now. The secret mission is replaced together with the weekly ones, and
    // what was complete but unclaimed is lost with its period.
    reloadAfter(6 * 24h);
    EXPECT_EQ(ActiveCounts(), (std::vector{3, 3, 1}));
    EXPECT_FALSE(prefs().HasKey("weeklyWin"));
    EXPECT_FALSE(prefs().HasKey("secretDestroyWeapons"));
    EXPECT_FALSE(manager().HasAnyUnclaimedMission());
}

TEST_F(Missions, ARerolledMissionStopsCountingButKeepsItsCounter) {
    StartWith({Mission::DailyWin});
    Report(Mission::DailyWin, 4);
    Ref<PlayerMission> drawn;
    // Subscribed before the reroll, which announces the mission it draws through this event.
    manager().RowRequested.Subscribe(&manager(), [&](PlayerMission& mission) { drawn = mission; });

    ASSERT_TRUE(manager().MissionRerolled(MissionOf(Mission::DailyWin)));
    // This would be the fifth win, the one that completes the mission. As it's no longer active,
    // the counter must stay at 4.
    Report(Mission::DailyWin);
    EXPECT_EQ(manager().active_DailyMissions, RefList<PlayerMission>{drawn});
    EXPECT_NE(manager().FindTracker(drawn->mission), nullptr);
    EXPECT_FALSE(MissionOf(Mission::DailyWin).Completed);
    EXPECT_EQ(prefs().GetInt("dailyWin"), 4);
}

TEST_F(Missions, ARerollWithNothingToDrawKeepsTheMission) {
    // With both of these active no other secret mission is left to draw, so the reroll has to
    // refuse and leave the old one running.
    StartWith({Mission::SecretDestoryWeapons, Mission::SecretKillWearingHeroSkin});
    EXPECT_FALSE(manager().MissionRerolled(MissionOf(Mission::SecretKillWearingHeroSkin)));
    // One report is enough to complete this mission, which proves that it's still being tracked.
    Report(Mission::SecretKillWearingHeroSkin);
    EXPECT_TRUE(manager().HasAnyUnclaimedMission());
}

}  // namespace
}  // namespace dustup
