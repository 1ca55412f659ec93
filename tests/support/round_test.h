#pragma once

#include <functional>
#include <vector>

#include "content/fighters/fighter_prefabs.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "support/game_test.h"

namespace dustup {

class LightObjectPhysics;

struct RoundSetup {
    int bots = 1;      ///< In a row 12 units ahead of the player, who stands at the origin facing +z...
    int reserves = 0;  ///< ...and as many more.
    std::vector<Vec3> botPlaces;  ///< Other places for the first bots. All face the origin.
    bool botsAct = false;         ///< Otherwise they never walk, though they punch and grab what comes near.
    BotSteering steering = BotSteering::Navigation;
    Physique physique = Physique::Male;   ///< The player's.
    float floorSize = 120;                ///< There is a death volume below it.
    std::function<void(Scene&)> furnish;  ///< Adds to the scene while it is still asleep.
};

/// A round of the real game on a plain floor.
class Round : public GameTest {
protected:
    /// Builds the round and begins it. It may be called again for another.
    void Start(const RoundSetup& setup = {});

    /// The same, but leaves it frozen before its intro.
    void Prepare(const RoundSetup& setup = {});

    /// The present one: a revive replaces it.
    static PlayerBrain& player();
    static AiBrain& bot(int index);
    static bool OfferIsOpen();

    /// Holds the joystick towards a direction on the floor, putting the finger down if need be.
    void Steer(Vec3 direction);
    void LiftFinger();

    /// Switches a fighter's senses off: it neither punches nor grabs, nor notices a death volume or a slam.
    static void Pacify(Brain& fighter);

    /// A club lying at `place`, counted as the spawner's.
    static LightObjectPhysics& DropWeapon(Vec3 place);

private:
    bool booted = false;
    bool fingerIsDown = false;
};

}  // namespace dustup
