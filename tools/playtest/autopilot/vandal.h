#pragma once

#include "engine/base/random.h"
#include "playtest/autopilot/thumb.h"

namespace dustup {

class GameDriver;

/// Plays the room by the joystick: fetches something to swing, and runs it into whatever still stands.
class Vandal {
public:
    explicit Vandal(GameDriver& driver) : driver(driver) {}

    /// Steers for one frame. False, with the thumb lifted, once there is nothing left to break.
    bool Step();
    /// False if something still stands after that long.
    bool SmashEverything(double limitSeconds);
    void Stop() { thumb.Lift(); }

private:
    GameDriver& driver;
    Thumb thumb;
    int frame = 0;
    Vec3 lastPlace = kZero;
    float detour = 0;  ///< Degrees.
    Random whim;
};

}  // namespace dustup
