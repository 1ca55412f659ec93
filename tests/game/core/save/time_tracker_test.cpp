/*
 * Checks that the room, daily and weekly countdowns start afresh when the player's clock jumps
 * back, instead of waiting for the old date to come round again. The test sets a clock back by a
 * year through Relaunch, then steps forward to just before and just after the end of each period.
 * Progress stored in prefs shows whether a period has ended: it stays 1 until then and drops to 0
 * after.
 */
#include "game/core/save/time_tracker.h"

#include "engine/base/lists.h"
#include "engine/platform/wall_clock.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

constexpr int kBoxes = 1;

/// A player with missions and a room with moving boxes in it, who comes back to the game now and then.
struct Countdowns : GameTest {
    // Runs again after each relaunch, so the two values are in prefs before the game boots.
    void Start() {
        prefs().SetInt("DATA_VERSION", 26);
        prefs().SetInt("BAR_SESSION", 39);
        BootWithEmptyMaps();
    }
    void ComeBackAfter(std::chrono::seconds away) {
        Relaunch(away);
        Start();
    }

    void EnterRoom() {
        LevelLoader::instance->LoadRoomScene();
        ASSERT_TRUE(ArriveAt("_Room_Office"));
    }
    void OpenMissions() {
        LevelLoader::instance->LoadMissionScene();
        ASSERT_TRUE(ArriveAt("MissionsScene"));
    }

    // Compares only the start of a text, because the seconds go on ticking while a scene loads.
    static bool ShowsTime(std::string_view start) {
        return AnyOf(Ui::Get().VisibleTexts(), [&](const auto& text) { return text.starts_with(start); });
    }
};

TEST_F(Countdowns, RunAWholePeriodFromNowOnceTheDateHasBeenSetBack) {
    struct Countdown {
        std::string_view start;
        hours period;
        std::string_view progress;  ///< What the end of the period takes back.
        // Opens the scene in which the end of this period takes effect.
        void (Countdowns::*look)();
    };
    const Countdown countdowns[] = {
        {"RoomLastTime", 12h, "brokenRoomItem1", &Countdowns::EnterRoom},
        {"DailyMissionTime", 24h, "dailyWin", &Countdowns::OpenMissions},
        {"WeeklyMissionTime", 7 * 24h, "weeklyWin", &Countdowns::OpenMissions},
    };
    const auto remaining = [](const Countdown& countdown) {
        const auto period = std::chrono::duration_cast<std::chrono::seconds>(countdown.period);
        return TimeTracker::instance->GetRemainingSeconds(period.count(), prefs().GetString(countdown.start));
    };

    Start();
    SaveData::Instance().SaveMagazineItemPurchase(kBoxes);
    EnterRoom();
    // Marks progress in each countdown, so that a period ending too early shows as a 0.
    for (const Countdown& countdown : countdowns) prefs().SetInt(countdown.progress, 1);

    // The stored starts now lie a year in the future.
    ComeBackAfter(-365 * 24h);
    EnterRoom();
    EXPECT_TRUE(ShowsTime("12:00:0") || ShowsTime("11:59:5"));
    const WallTime setBack = WallClock::Get().Now();
    for (const Countdown& countdown : countdowns) {
        EXPECT_LE(remaining(countdown), static_cast<float>(countdown.period / 1s)) << countdown.start;
        // For the room this means more than 43'140 s and at most 43'200 s. A start still in the
        // future would read as a full period too, so only the loop below proves that the time runs
        // from setBack.
        EXPECT_GT(remaining(countdown), static_cast<float>((countdown.period - 1min) / 1s))
            << countdown.start;
        EXPECT_EQ(prefs().GetInt(countdown.progress), 1) << countdown.start;
    }

    // The periods must stay in ascending order, since the clock only moves forward here: the room
    // is left at about 12 h 10 min, well before the daily period ends at 24 h.
    for (const Countdown& countdown : countdowns) {
        // Measured anew at each call, so the time spent loading scenes does not add up.
        const auto untilEnd = [&] {
            return std::chrono::round<std::chrono::seconds>(setBack + countdown.period -
                                                            WallClock::Get().Now());
        };
        ComeBackAfter(untilEnd() - 10min);
        (this->*countdown.look)();
        EXPECT_EQ(prefs().GetInt(countdown.progress), 1) << countdown.start;

        ComeBackAfter(untilEnd() + 10min);
        (this->*countdown.look)();
        EXPECT_EQ(prefs().GetInt(countdown.progress), 0) << countdown.start;
    }
}

}  // namespace
}  // namespace dustup
