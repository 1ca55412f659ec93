#include "support/game_test.h"

#include "content/scenes/scene_list.h"
#include "engine/animation/animator.h"
#include "engine/platform/wall_clock.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/maps.h"

namespace dustup {

GameTest::GameTest() { Relaunch(); }

GameTest::~GameTest() { engine.reset(); }

void GameTest::Boot(const BootOptions& options) {
    BootGame(options);
    AwaitFirstMap();
}

void GameTest::BootWithEmptyMaps(const BootOptions& options) {
    BootGame(options);
    std::vector<SceneDefinition> scenes = ListScenes(options);
    for (int map = 1; map <= kMapCount; ++map) scenes[map].build = [](Scene&) {};
    World::Get().SetSceneList(std::move(scenes));
    AwaitFirstMap();
}

void GameTest::AwaitFirstMap() {
    ASSERT_TRUE(AdvanceUntil([] { return IsMap(ActiveScene().BuildIndex()); }));
    ASSERT_TRUE(ArriveAt(ActiveScene().Name()));
}

void GameTest::Relaunch(std::chrono::seconds pause) {
    Restart({.platform = {.savePath = saveFolder / "save.db", .startTime = WallClock::Get().Now() + pause}});
}

bool GameTest::ArriveAt(std::string_view sceneName, Duration limit) {
    return AdvanceUntil([&] { return ActiveScene().Name() == sceneName && IsWipeOpen(); }, limit);
}

bool GameTest::IsWipeOpen() {
    return LevelLoader::instance->Owner().GetInChildren<Animator>()->IsPlaying("Open");
}

}  // namespace dustup
