/*
 * Checks what the game hands to the platform's services: scheduled reminders, analytics lines and
 * the review prompt. A test boots or adds a component, then moves the clock or changes how a
 * service answers. It reads the result back from the service's own schedule, log or launch count.
 */
#include "engine/platform/platform.h"
#include "game/core/save/game_data.h"
#include "game/menus/services/analytics_event_manager.h"
#include "game/menus/services/r_manager.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using Services = GameTest;
using HoursById = std::map<int, long>;

// Rounds to the nearest hour, so that the moments a test takes don't count: 22 hours, 59 minutes
// and 58 seconds read as 23.
HoursById Reminders() {
    HoursById hours;
    for (const auto& [id, entry] : Platform::Get().notifications.Schedule()) {
        hours[id] =
            std::chrono::round<std::chrono::hours>(entry.notification.fireTime - WallClock::Get().Now())
                .count();
    }
    return hours;
}

TEST_F(Services, RemindersSurviveAPauseAndGiveWayToADailyOne) {
    BootWithEmptyMaps();
    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    EXPECT_EQ(Reminders(), (HoursById{{847321, 1}, {847325, 23}}));

    Relaunch();
    BootWithEmptyMaps();
    // The second start drops both earlier reminders and leaves a single one, a day ahead.
    EXPECT_EQ(Reminders(), (HoursById{{847326, 24}}));
}

// A reminder that has fired is the device's to show; sent again, it would be shown again at every pause.
TEST_F(Services, APauseSendsAgainOnlyTheRemindersStillAhead) {
    BootWithEmptyMaps();
    // Passes the reminder due after 1 hour. The one due after 23 is then 21 hours away.
    WallClock::Get().Advance(2h);
    Application::Get().SetPaused(true);
    EXPECT_EQ(Reminders(), (HoursById{{847325, 21}}));
}

TEST_F(Services, ARoundIsReportedAtItsStartAndItsEnd) {
    std::vector<std::string> events;
    // Subscribed before the boot, because the start lines are already logged during it.
    Platform::Get().analytics.Logged.Subscribe(&World::Get(),
                                               [&](std::string_view line) { events.emplace_back(line); });
    prefs().SetInt("WON_ROUNDS", 4);
    prefs().SetInt("LOST_ROUNDS", 2);
    BootWithEmptyMaps();
    // The won event uses this score up: the failed one after it reports 0, though nothing here
    // resets it.
    GameData::instance->playedLevelScore = 247;
    AnalyticsEventManager::instance->CompleteEvent("SHIP", true);
    AnalyticsEventManager::instance->CompleteEvent("SHIP", false);

    EXPECT_EQ(events,
              (std::vector<std::string>{"start HOSPITAL / Total Rounds: 6", "start HOSPITAL / Won Rounds: 4",
                                        "start HOSPITAL / Lost Rounds: 2", "start HOSPITAL / Total Score: 0",
                                        "complete SHIP / Won: 4", "complete SHIP / Level Score: 247",
                                        "fail SHIP / Lost: 2", "fail SHIP / Level Score: 0"}));
}

TEST_F(Services, TheReviewPromptLaunchesUnlessTheStoreRefuses) {
    auto& manager = ActiveScene().Add<RManager>();
    Step(5);
    EXPECT_FALSE(manager.reviewError);

    Platform::Get().review.reachable = false;
    manager.DisplayReviewPanel();
    Step(5);
    EXPECT_TRUE(manager.reviewError);
    // The one launch came from adding the component. The refused prompt must not raise the count.
    EXPECT_EQ(Platform::Get().review.Launches(), 1);
}

}  // namespace
}  // namespace dustup
