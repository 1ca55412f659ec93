#include "engine/platform/platform.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/menus/videos/ads_controller.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct DecorationStore : GameTest {
    void Enter() {
        BootWithEmptyMaps();
        LevelLoader::instance->LoadMagazineScene();
        ASSERT_TRUE(ArriveAt("MagazineScene"));
    }
    static int Goin() { return GameData::instance->GetGoin(); }
};

// A game killed in any frame once the video has paid keeps its goin, which the counter shows only as it
// lands.
TEST_F(DecorationStore, TheGoinOfAVideoIsStoredInTheFrameThatPaysIt) {
    Enter();
    const int before = Goin();
    CheckPaidWithTheVideo("GOIN", before, before + 100);
    Platform::Get().videos.outcome = VideoOutcome::Reward;
    ASSERT_TRUE(Tap("FreeGoin"));
    ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
    EXPECT_TRUE(Shows(std::to_string(before))) << "the counter waits for the goin";
    Advance(3s);
    EXPECT_TRUE(Shows(std::to_string(before + 100)));
    EXPECT_EQ(Goin(), before + 100);
}

}  // namespace
}  // namespace dustup
