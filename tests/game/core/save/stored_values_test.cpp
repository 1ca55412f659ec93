/*
 * Pins down the text that saved integer arrays and timestamps take, and what comes back when the
 * text is malformed. The array tests write and read one Prefs key; the time tests feed
 * FormatTimestamp's text to a TimeTracker added to the scene.
 */
#include "game/core/save/stored_values.h"

#include "game/core/save/time_tracker.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

using StoredValues = EngineTest;

TEST_F(StoredValues, IntegerArraysKeepTheirFormat) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{}, "AQ=="},
        {{5}, "AQUAAAA="},
        {{-1, 0x01020304}, "Af////8EAwIB"},
    };
    for (const auto& [values, text] : cases) {
        StoreIntArray("array", values);
        EXPECT_EQ(Prefs::Get().GetString("array"), text);
        EXPECT_EQ(GetStoredIntArray("array"), values);
    }
}

TEST_F(StoredValues, AMalformedArrayReadsAsEmpty) {
    for (const char* text : {"", "AgUAAAA=", "AQUAAA==", "AQUAAAA", "AQ*AAAA=", "====", "not base64!!"}) {
        // A malformed text reads the same as a stored empty array, so a caller cannot tell the two
        // apart.
        Prefs::Get().SetString("array", text);
        EXPECT_TRUE(GetStoredIntArray("array").empty()) << text;
    }
}

TEST_F(StoredValues, TimestampsKeepTheirFormat) {
    const WallTime newYear2021(1'609'459'200s);
    EXPECT_EQ(FormatTimestamp(newYear2021), "-8585921476854775808");
    EXPECT_EQ(ParseTimestamp("-8585921476854775808"), newYear2021);
}

TEST_F(StoredValues, TimeSinceATimestampIsInWholeSecondsAndGarbageHasExpired) {
    const auto& times = ActiveScene().Add<TimeTracker>();
    const WallTime now = WallClock::Get().Now();
    EXPECT_EQ(times.GetSecondsFromLastUpdate(FormatTimestamp(now - 90'900ms)), 90);
    // Fractions are cut towards zero: 90.9 s ago counts as 90, and 5.9 s ahead as -5, not -6.
    EXPECT_EQ(times.GetSecondsFromLastUpdate(FormatTimestamp(now + 5'900ms)), -5);
    EXPECT_EQ(times.GetRemainingSeconds(100, FormatTimestamp(now - 90'900ms)), 10);
    // A start in the future leaves the full 100 s, not 105.
    EXPECT_EQ(times.GetRemainingSeconds(100, FormatTimestamp(now + 5'900ms)), 100);
    for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999"}) {
        // Even a whole week, 604'800 s, counts as over when its start cannot be read.
        EXPECT_LT(times.GetRemainingSeconds(604'800, text), 0) << text;
    }
}

}  // namespace
}  // namespace dustup
