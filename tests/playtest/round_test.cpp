/*
 * Plays whole rounds with the autopilot and checks what comes of them, as no single case would
 * show it. The first two tests run games inside the test process and compare the logged error
 * count with what it was at their start. The last two run the playtest program instead and judge
 * it by its printed output and exit status.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "game/core/flow/maps.h"
#include "game/core/round/level_manager.h"
#include "playtest/fight.h"
#include "playtest/headless_game.h"
#include "support/program.h"

namespace dustup {
namespace {

using testing::HasSubstr;

TEST(HospitalSoak, TheAutopilotWinsMostRoundsAndEveryKindOfThingHappens) {
    const int errorsBefore = LoggedErrorCount();
    int wins = 0;
    std::vector<RoundTally> tallies;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        HeadlessGame game({.engine = {.seed = seed}});
        const FightReport report = Fight(game.driver);
        EXPECT_NE(report.result, FightResult::Timeout) << "seed " << seed;
        wins += report.result == FightResult::Win;
        tallies.push_back(report.tally);
    }
    // Takes a pointer to one counter of the tally, so that a kind of event passes if it came up in
    // at least one of the twenty rounds.
    const auto seen = [&](int RoundTally::*count) {
        return AnyOf(tallies, [&](const RoundTally& tally) { return tally.*count > 0; });
    };

    // 14 of 20 leaves room for six rounds that are not won, though none may time out.
    EXPECT_GE(wins, 14);
    EXPECT_TRUE(seen(&RoundTally::punches));
    EXPECT_TRUE(seen(&RoundTally::knockouts));
    EXPECT_TRUE(seen(&RoundTally::throws));
    EXPECT_TRUE(seen(&RoundTally::weaponStrikes));
    EXPECT_TRUE(seen(&RoundTally::deathsByHazard));
    EXPECT_TRUE(seen(&RoundTally::deathsByFall));
    EXPECT_TRUE(seen(&RoundTally::deathsByCountOut));
    EXPECT_EQ(LoggedErrorCount(), errorsBefore);
}

TEST(MapSoak, TheAutopilotFightsARoundToItsEndOnEveryOpenMap) {
    const int errorsBefore = LoggedErrorCount();
    for (int map = 1; map <= kMapCount; ++map) {
        HeadlessGame game({.engine = {.seed = 1}});
        game.driver.GoToScene(map);
        // Without a level manager there is no round to fight, so the map is passed over.
        if (!LevelManager::Existing()) continue;
        EXPECT_NE(Fight(game.driver).result, FightResult::Timeout) << MapName(map);
    }
    EXPECT_EQ(LoggedErrorCount(), errorsBefore);
}

TEST(HospitalSoak, ASeedPlaysTheSameRoundAtAnySizeWhetherOrNotItIsFilmed) {
    const std::string round = "playtest round --map 1 --seed 3";
    const ProgramResult plain = RunProgram(round);
    const ProgramResult filmed = RunProgram(round + " --size 90x190 --film film && test -s film/0009.png");

    EXPECT_EQ(filmed.status, 0);
    // Two empty outputs would be equal too, so the plain run must have printed a hash.
    EXPECT_THAT(plain.output, HasSubstr("\"hash\""));
    EXPECT_EQ(plain.output, filmed.output);
}

TEST(HospitalSoak, ASteadyFrameAllocatesNothing) {
    // The comma is part of the match, so a median of 0.5 fails. As a median, it lets a few frames
    // allocate.
    EXPECT_THAT(RunProgram("playtest bench --map 1 --size 90x160").output,
                HasSubstr("\"allocs_median\": 0,"));
}

}  // namespace
}  // namespace dustup
