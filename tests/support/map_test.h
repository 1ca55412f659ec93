#pragma once

#include "content/scenes/scene_list.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/combat/character_triggers.h"
#include "support/level_test.h"

namespace dustup {

/// The game's real maps.
class OnAMap : public LevelTest {
protected:
    /// Loads a map, frozen behind its home screen. The first call boots the game, so `TrackMissions` comes
    /// before it.
    void Open(int map);

    /// Opens a map and begins its round. The bots walk as their tactics say, but nobody punches or grabs.
    void BeginPeacefully(int map);
    /// The same, and nobody walks by itself.
    void BeginStill(int map);

    /// Sends off a limp bot, as if the player had thrown it.
    void Fling(AiBrain& victim, Vec3 from, Vec3 velocity);
    /// Lets go of a limp bot at `place`, as if the player had carried it there. False if it survives.
    bool Drop(AiBrain& victim, Vec3 place);

    static bool IsAbove(int layer, Vec3 point);

private:
    static void PutLimp(AiBrain& victim, Vec3 place);

    bool hasBooted = false;
};

}  // namespace dustup
