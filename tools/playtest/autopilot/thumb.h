#pragma once

#include <optional>

#include "engine/base/math.h"

namespace dustup {

class Joystick;

/// The finger on the joystick: all that the autopilot has to move its fighter with.
class Thumb {
public:
    /// Tilts the stick along a level world direction; a length of 1 is a full tilt. The first call only
    /// lands.
    void Push(const Joystick& joystick, Vec3 tilt);
    /// Also throws whatever the fighter carries.
    void Lift();
    bool IsDown() const { return anchor.has_value(); }

private:
    std::optional<Vec2> anchor;
};

}  // namespace dustup
