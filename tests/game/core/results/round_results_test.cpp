/*
 * Checks what a finished round stores: coins, keys, counts and scores. Two tests play a win and a
 * loss and compare the saved values with exact sums. The third watches the committed values while
 * a round ends and demands that the whole record changes in a single step.
 */
#include "engine/ui/image.h"
#include "game/core/results/key_collection.h"
#include "game/core/round/level_manager.h"
#include "game/core/save/game_data.h"
#include "game/fighters/brain/ai_brain.h"
#include "support/home_test.h"

namespace dustup {
namespace {

struct RoundResults : HomeTest {
    /// What a round's end stores: what it pays, its count, and what chooses the next map.
    static std::vector<int> Record(const PrefValues& saved) {
        std::vector<int> values;
        // The order matters: the last test reads the coins at position 0 and the round count at
        // position 2.
        for (const char* key : {"ScoredCoins", "Key", "ROUND", "WON_ROUNDS", "LOST_ROUNDS", "STATE",
                                "VIRTUAL_LEVEL", "UNLOCK_STATE", "TOTAL_SCORE", "TOTAL_PROGRESS_SCORE"})
            values.push_back(IntIn(saved, key));
        return values;
    }
};

TEST_F(RoundResults, AWinPaysByItsBotsAndItsThirdKeyBecomesAGiftBox) {
    // Set before the boot, so that the one key from the win is the third.
    prefs().SetInt("Key", 2);
    Boot();
    StartQuietRound();
    const Ref<KeyCollection> keys = FindInScene<KeyCollection>();
    for (AiBrain* each : FindAllInScene<AiBrain>()) each->FallOff();
    ASSERT_TRUE(AdvanceUntil([] { return prefs().GetInt("WON_ROUNDS") == 1; }));

    // The time score is read after the win was booked, so it must stand still from then on. With
    // 100 left, the sum would be (100 + 240) * 4 = 1360.
    const int score = (LevelManager::Instance().GetFullTimeScore() + 2 * 120) * 4;
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 200);
    EXPECT_EQ(prefs().GetInt("TOTAL_SCORE"), score);
    EXPECT_EQ(prefs().GetInt("TOTAL_PROGRESS_SCORE"), score);

    EXPECT_FALSE(keys->boxGift->IsLive());
    EXPECT_TRUE(AdvanceUntil([&] { return keys && keys->boxGift->IsLive(); }));
    ASSERT_TRUE(Tap("Next"));
    EXPECT_EQ(prefs().GetInt("PLAYER_RANK"), 1485);
}

TEST_F(RoundResults, ALossPaysALittleAndScoresOnlyProgress) {
    Boot();
    StartQuietRound();
    player().FallOff();
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));

    EXPECT_TRUE(Shows("You lost!"));
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 50);
    // The two totals part ways on a loss: only the progress score grows.
    EXPECT_EQ(prefs().GetInt("TOTAL_SCORE"), 0);
    EXPECT_EQ(prefs().GetInt("TOTAL_PROGRESS_SCORE"), 400);
}

// A game killed in any frame of a round's end keeps the round counted with all that it paid, or neither: so
// the same map is never played and paid again.
TEST_F(RoundResults, EveryFrameStoresARoundWithWhatItPaysOrNothing) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Relaunch();
        Boot();
        StartQuietRound();
        // Taken once the round is running, so whatever its start stores is not mistaken for its
        // end.
        const std::vector<int> before = Record(Committed());
        std::optional<std::vector<int>> after;
        CheckEveryCommit([&](const PrefValues& saved) {
            const std::vector<int> now = Record(saved);
            // The first record that differs becomes the only other one allowed. If the coins were
            // committed in one frame and the count in the next, the second record would match
            // neither and fail.
            if (now != before && !after) after = now;
            if (now == before || now == after) return testing::AssertionSuccess();
            return testing::AssertionFailure() << "the round's end was stored over more than one frame";
        });
        if (won) {
            for (AiBrain* each : FindAllInScene<AiBrain>()) each->FallOff();
        } else {
            player().FallOff();
        }
        ASSERT_TRUE(ArriveAt("LeaderboardScene"));
        // The check refers to `before` and `after`, which are locals of this pass, so it must not
        // run beyond it.
        afterEachFrame = nullptr;
        // Stops the test if the record never changed, since the lines below read through the
        // optional.
        ASSERT_TRUE(after);
        EXPECT_EQ(after->at(2), before.at(2) + 1) << "the round is counted";
        EXPECT_GT(after->at(0), before.at(0)) << "and paid";
    }
}

}  // namespace
}  // namespace dustup
