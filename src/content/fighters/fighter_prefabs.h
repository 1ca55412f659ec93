#pragma once

#include "content/fighters/fighter_rig.h"
#include "engine/scene/prefab.h"

// Spawn these at the soles' place. The rules sit on child 2, the character object.

namespace dustup {

class Text;

Prefab PlayerPrefab(Physique physique = Physique::Male);

/// How a bot gets about; each is one of the `AiMove` strategies.
enum class BotSteering {
    Navigation,
    SimpleNavigation,  ///< Only ever chases.
    Physical,
    Truck,
};

struct BotOptions {
    BotSteering steering = BotSteering::Navigation;
    bool reserve = false;  ///< Waits out of sight until another bot dies.
    Physique physique = Physique::Male;
};

Prefab BotPrefab(const BotOptions& options = {});

/// What the acid leaves of the player or of a bot. Spawn them inactive: they count down from their
/// activation.
Prefab PlayerHalfPrefab();
Prefab BotHalfPrefab();

/// A number that hangs over a character object and faces the camera. It starts blank.
Text& AddCountdown(GameObject& character, float height);

}  // namespace dustup
