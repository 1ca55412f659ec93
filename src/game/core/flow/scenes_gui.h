#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/core/scene_object.h"

namespace dustup {

/// The order of `ScenesGUI::MenuScenes`.
enum class MenuScene { Room, Gift, Leaderboard, Magazine, WeaponShop, SkinShop, Missions };

/// The game's scenes by their roles.
class ScenesGUI : public Component {
public:
    std::vector<SceneObject> LevelScenes;
    std::vector<SceneObject> MenuScenes;

    int BuildIndexOf(MenuScene menu) const {
        return World::Get().BuildIndexOf(MenuScenes.at(static_cast<size_t>(menu)).SceneName());
    }
};

}  // namespace dustup
