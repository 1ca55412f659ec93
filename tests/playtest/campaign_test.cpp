/*
 * Plays a one-round campaign into a string and checks its report and the error log.
 */
#include "playtest/commands/campaign.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace dustup {
namespace {

TEST(CampaignSoak, ARoundLeadsThroughItsScreensToTheNextMap) {
    const int errorsBefore = LoggedErrorCount();
    std::ostringstream out;
    PlayCampaign({}, 1, out);

    // Stops before the result's value, so the test does not depend on who wins.
    EXPECT_THAT(out.str(), testing::StartsWith(R"({"round": 1, "map": 1, "result": )"));
    EXPECT_THAT(out.str(), testing::HasSubstr(R"("Next")"));
    EXPECT_EQ(LoggedErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace dustup
