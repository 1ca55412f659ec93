/*
 * Turns its object every frame by an angle scaled to the frame time, so the speed does not depend
 * on the frame rate.
 */
#include "game/levels/scenery/object_rotator.h"

namespace dustup {

Routine ObjectRotator::Rotate() {
    co_await Seconds(startDelay);
    while (true) {
        Owner().Rotate(RotationAxis, speed * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace dustup
