#include <array>

#include "content/maps/kit/arena.h"
#include "content/maps/kit/platform_volume.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/scenes/scene_list.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/levels/launchers/jump_spring.h"
#include "playtest/fight.h"
#include "playtest/game_driver.h"
#include "support/game_test.h"

namespace dustup {
namespace {

/// Three roofs in a row, with the bot on the last. The pad that leads to the second has a decoy before it.
void BuildRoofs(Scene& scene) {
    Arena arena(scene, {.size = {18, 18}});
    for (const float z : {0.f, 28.f, 56.f}) AddGround(arena.Set(), Bounds::Around({0, -1, z}, {18, 2, 18}));
    GameObject& pads = scene.Create("Pads");
    AddJumpPad(pads, {.position = {0, 0, 0}, .target = {30, 0, 0}});
    AddJumpPad(pads, {.position = {0, 0, 6}, .target = {0, 0, 25}});
    AddJumpPad(pads, {.position = {5, 0, 33}, .target = {0, 0, 53}});
    arena.AddPlayer({0, 0, -6});
    arena.AddBot({0, 0, 60});
}

/// Three platforms in a ring, each with a pad to the next. A bot that is alone on its platform takes the pad
/// onward, so one that starts a hop ahead of the player stays a hop ahead of whoever follows it round.
void BuildRing(Scene& scene) {
    Arena arena(scene, {.size = {40, 40}, .navigation = false});
    const std::array tops = {Vec3{0, 0, 0}, Vec3{-10, 0, 20}, Vec3{10, 0, 21}};
    GameObject& routes = scene.Create("Routes");
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Vec3 here = tops[i];
        const Vec3 next = tops[(i + 1) % tops.size()];
        const Vec3 way = Normalized(next - here);
        AddGround(arena.Set(), Bounds::Around(here + kDown, {14, 2, 14}));
        JumpSpring& pad = AddJumpPad(routes, {.position = here + way * 5.6f, .target = next - way * 2.f});
        AddPlatformVolume(routes, static_cast<int>(i), here, 7).Spring = pad.Owner();
    }
    arena.director.SpecialActions = true;
    arena.AddPlayer(tops[0] + Vec3{0, 0, -4}).Add<BalloonIndex>();
    arena.AddBot<AiSpecialSilo, BalloonIndex>(tops[1], {.steering = BotSteering::Physical});
}

class AutopilotTest : public GameTest {
protected:
    FightReport FightOn(std::function<void(Scene&)> build, double limitSeconds) {
        BootWithEmptyMaps();
        std::vector<SceneDefinition> scenes = ListScenes({});
        scenes[2].build = std::move(build);
        World::Get().SetSceneList(std::move(scenes));
        GameDriver driver(*engine);
        driver.GoToScene(2);
        return Fight(driver, {.limitSeconds = limitSeconds});
    }
};

TEST_F(AutopilotTest, TakesTheRightPadsToReachItsOpponent) {
    EXPECT_GT(FightOn(BuildRoofs, 20).tally.punches, 0);
}

/// The jet's spine is too high for a bot to climb, and the gale holds one that chases the player up there
/// against its face, from where it punches the player's shins.
TEST_F(AutopilotTest, StepsDownFromALedgeToAnOpponentThatCannotComeUp) {
    constexpr int kF117 = 6;
    BootWithEmptyMaps();
    World::Get().SetSceneList(ListScenes({}));
    GameDriver driver(*engine);
    driver.GoToScene(kF117);
    driver.Tap("Start");
    const RefList<AiBrain>& bots = AiManager::Instance().aiBrains;
    for (int i = 1; i < Count(bots); ++i) {
        bots[i]->FallOff();
        bots[i]->FighterRoot().SetActive(false);
    }
    PlayerBrain& player = *AiManager::Instance()._playerBrain;
    player.FighterRoot().Translate(Vec3{0, 2.3f, 15} - player.Position());
    bots[0]->FighterRoot().Translate(Vec3{0, 0, 8} - bots[0]->Position());

    // Long before it would lose patience with a stand-off and charge over the edge.
    double cameDown = kInfinity;
    const auto watch = [&] {
        if (player.IsStanding() && player.Position().y < 1) cameDown = std::min(cameDown, Time::Now());
    };
    const double start = Time::Now();
    EXPECT_EQ(Fight(driver, {.limitSeconds = 60, .watch = watch}).result, FightResult::Win);
    EXPECT_LT(cameDown - start, 10);
}

TEST_F(AutopilotTest, LiesInWaitForAnOpponentThatItCannotCatchUpWith) {
    EXPECT_EQ(FightOn(BuildRing, 60).result, FightResult::Win);
}

}  // namespace
}  // namespace dustup
