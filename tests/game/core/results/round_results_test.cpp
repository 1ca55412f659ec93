#include "engine/ui/image.h"
#include "game/core/results/key_collection.h"
#include "game/core/round/level_manager.h"
#include "game/core/save/game_data.h"
#include "game/fighters/brain/ai_brain.h"
#include "support/home_test.h"

namespace dustup {
namespace {

using RoundResults = HomeTest;

TEST_F(RoundResults, AWinPaysByItsBotsAndItsThirdKeyBecomesAGiftBox) {
    prefs().SetInt("Key", 2);
    Boot();
    StartQuietRound();
    const Ref<KeyCollection> keys = FindInScene<KeyCollection>();
    for (AiBrain* each : FindAllInScene<AiBrain>()) each->FallOff();
    ASSERT_TRUE(AdvanceUntil([] { return prefs().GetInt("WON_ROUNDS") == 1; }));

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
    EXPECT_EQ(prefs().GetInt("TOTAL_SCORE"), 0);
    EXPECT_EQ(prefs().GetInt("TOTAL_PROGRESS_SCORE"), 400);
}

}  // namespace
}  // namespace dustup
