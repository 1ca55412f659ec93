#pragma once

#include "engine/base/lists.h"

namespace dustup {

class Brain;
class HandPhysics;
class LightObjectPhysics;

/// Counts what happens in a round, to every fighter, by looking at it after each frame.
class RoundTally {
public:
    int punches = 0;
    int knockouts = 0;
    int throws = 0;  ///< Of fighters.
    int weaponStrikes = 0;
    int deathsByHazard = 0;
    int deathsByFall = 0;
    int deathsByCountOut = 0;  ///< Left lying for too long.

    /// Throws if a fighter's body has a value that is not finite.
    void Observe();

private:
    struct Condition {
        bool knockedOut = false;
        bool carried = false;
        bool dead = false;
    };

    void Observe(const Brain& fighter, Condition& before);
    void CountDeath(const Brain& fighter);

    RefMap<Brain, Condition> fighters;
    RefMap<HandPhysics, bool> coolingFists;
    RefMap<LightObjectPhysics, int> weaponHits;
};

/// Of every body of every fighter in the scene, bit for bit.
uint64_t HashFighters();

}  // namespace dustup
