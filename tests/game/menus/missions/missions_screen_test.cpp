/*
 * Plays the missions screen through its buttons and reads the outcome from the visible text and
 * the stored preferences. The fixture boots, raises the stored session, gives a balance of 120 and
 * opens the scene. A test that needs finished missions leaves the scene, reports them complete and
 * enters again, so the screen opens on missions that are already done. The claim tests then
 * compare two things that move at different times: the balance in the preferences and the counter
 * that catches up with it.
 */
#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "game/core/flow/level_loader.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_ui.h"
#include "game/menus/missions/missions_report_listener.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct MissionsScreen : GameTest {
    /// Missions are unlocked during this run, so the screen has to make their manager.
    MissionsScreen() {
        BootWithEmptyMaps();
        // Has to follow the boot, since a boot that finds this value makes the manager itself and
        // the screen would no longer have to.
        prefs().SetInt("BAR_SESSION", 10);
        prefs().SetInt("GOIN", 120);
        Enter();
    }

    void Enter() {
        LevelLoader::instance->LoadMissionScene();
        ASSERT_TRUE(ArriveAt("MissionsScene"));
    }
    void Leave() {
        ASSERT_TRUE(Tap("Back"));
        // A new scene name isn't enough: the wipe must have opened too, or the next step would
        // start in mid-transition.
        ASSERT_TRUE(AdvanceUntil([] { return ActiveScene().Name() != "MissionsScene" && IsWipeOpen(); }));
    }
    void CompleteAndComeBack(const RefList<PlayerMission>& done) {
        Leave();
        for (const PlayerMission* mission : done)
            MissionsReportListener::Instance().CallMissionComplete(mission->mission);
        Enter();
    }

    static MissionManager& missions() { return *MissionManager::instance; }

    /// From the top of the list down.
    static std::vector<PlayerMission*> Listed() {
        std::vector<PlayerMission*> listed;
        for (const MissionUI* row : FindAllInScene<MissionUI>()) listed.push_back(row->RepresentedMission);
        return listed;
    }
};

TEST_F(MissionsScreen, ListsSevenMissionsByTypeAndKeepsTheSecret) {
    std::string types;
    // The enum value indexes the literal, so daily, weekly and secret have to be 0, 1 and 2. Three
    // daily rows, three weekly ones and a secret one then read DDDWWWS.
    for (const PlayerMission* mission : Listed()) types += "DWS"[static_cast<int>(mission->missionType)];
    EXPECT_EQ(types, "DDDWWWS");
    EXPECT_TRUE(Shows("???"));
    EXPECT_FALSE(CanTap("Claim"));
    EXPECT_FALSE(CanTap("FreeReroll"));

    CompleteAndComeBack(missions().active_SecretMissions);
    EXPECT_TRUE(Shows(missions().active_SecretMissions[0]->missionText + ":"));
}

TEST_F(MissionsScreen, ClaimsPayOnceAlsoWhenTheirFlightIsCutShort) {
    CompleteAndComeBack({missions().active_DailyMissions[0], missions().active_WeeklyMissions[0],
                         missions().active_SecretMissions[0]});
    ASSERT_TRUE(Tap("Claim"));
    // Tap takes the lowest match, so the secret mission pays 1500 first and the weekly one 300
    // next. The daily one is left for the third tap.
    ASSERT_TRUE(Tap("Claim"));
    Advance(11s);  // The counter counts the 1800 up by 3 a frame.
    EXPECT_EQ(prefs().GetInt("GOIN"), 120 + 1500 + 300);
    EXPECT_TRUE(Shows("1920"));

    // Leaving straight after the tap cuts the flight of the last 50 short. The balance must still
    // reach 1920 + 50, and the reopened header must show all of it.
    ASSERT_TRUE(Tap("Claim"));
    Leave();
    Enter();
    EXPECT_EQ(prefs().GetInt("GOIN"), 1970);
    EXPECT_TRUE(Shows("1970"));
    EXPECT_FALSE(CanTap("Claim"));
}

// A game killed in any frame after the tap leaves the mission unclaimed and unpaid, or claimed and paid.
TEST_F(MissionsScreen, EveryFrameStoresAClaimWithItsGoinOrNeither) {
    PlayerMission& weekly = *missions().active_WeeklyMissions[0];
    CompleteAndComeBack({&weekly});
    const std::string claimed = fmt::format("SaveMissionClaimed{}", weekly.MissionId);
    // Set up before the tap, so that no frame of the claim goes unwatched. The weekly mission is
    // worth 300: unclaimed belongs with 120, claimed with 420.
    CheckStoredTogether(claimed, "GOIN", 120, 420);
    ASSERT_TRUE(Tap("Claim"));
    EXPECT_EQ(prefs().GetInt(claimed), 1);
    EXPECT_TRUE(Shows("120")) << "the counter waits for the goin";
    Advance(3s);
    EXPECT_TRUE(Shows("420"));
}

TEST_F(MissionsScreen, AWatchedVideoSwapsOneMissionAndAClosedOneNone) {
    const std::vector<PlayerMission*> before = Listed();
    Platform::Get().videos.outcome = VideoOutcome::Close;
    ASSERT_TRUE(Tap("Reroll"));
    Advance(5s);
    EXPECT_EQ(Listed(), before);

    Platform::Get().videos.outcome = VideoOutcome::Reward;
    ASSERT_TRUE(Tap("Reroll"));
    Advance(5s);
    const std::vector<PlayerMission*> after = Listed();
    // The lowest row that allows it was tapped. The new one comes right under the weekly header.
    EXPECT_FALSE(before[5]->Active);
    EXPECT_FALSE(Contains(before, after[3]));
    EXPECT_EQ(after[3]->missionType, MissionType::Weekly);
    // The new mission takes place 3, the old 3 and 4 move down into 4 and 5, and the secret one
    // stays last.
    EXPECT_EQ(after,
              (std::vector{before[0], before[1], before[2], after[3], before[3], before[4], before[6]}));
}

}  // namespace
}  // namespace dustup
