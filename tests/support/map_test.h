#pragma once

#include "content/scenes/scene_list.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/combat/character_triggers.h"
#include "support/level_test.h"

namespace dustup {

/// The game's real maps.
class OnAMap : public LevelTest {
protected:
    /// Loads a map, frozen behind its home screen. False for one that is not built yet.
    /// The first call boots the game, so `TrackMissions` comes before it.
    bool Open(int map) {
        if (!std::exchange(hasBooted, true)) BootWithEmptyMaps();
        World::Get().LoadAtOnce(ListScenes({})[map], map);
        Step(2);
        return LevelManager::Existing() != nullptr;
    }

    static bool IsAbove(int layer, Vec3 point) {
        return PhysicsWorld::Get().Raycast(point + kUp, kDown, 100, LayerMask::Of(layer)).has_value();
    }

private:
    bool hasBooted = false;
};

}  // namespace dustup
