/*
 * The anchor doubles as the sign that the finger is down: moves are measured from it, not from the
 * last position, and Lift clears it, so the next Push lands afresh.
 */
#include "playtest/autopilot/thumb.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/joystick.h"

namespace dustup {

void Thumb::Push(const Joystick& joystick, Vec3 tilt) {
    constexpr Vec2 kRestingPlace{0.5f, 0.85f};
    if (anchor) {
        Input::Get().MoveFinger(*anchor + Joystick::Notched({tilt.x, tilt.z}) * joystick.RadiusInPixels());
    } else {
        anchor = Screen::Get().FromTopLeftFraction(kRestingPlace);
        Input::Get().PressFinger(*anchor);
    }
}

void Thumb::Lift() {
    if (anchor) Input::Get().LiftFinger();
    anchor.reset();
}

}  // namespace dustup
