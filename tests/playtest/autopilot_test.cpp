#include "content/maps/kit/arena.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/scenes/scene_list.h"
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

using AutopilotTest = GameTest;

TEST_F(AutopilotTest, TakesTheRightPadsToReachItsOpponent) {
    BootWithEmptyMaps();
    std::vector<SceneDefinition> scenes = ListScenes({});
    scenes[2].build = BuildRoofs;
    World::Get().SetSceneList(std::move(scenes));
    GameDriver driver(*engine);
    driver.GoToScene(2);

    EXPECT_GT(Fight(driver, {.limitSeconds = 20}).tally.punches, 0);
}

}  // namespace
}  // namespace dustup
