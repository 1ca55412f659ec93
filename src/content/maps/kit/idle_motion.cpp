/*
 * Works out the pose afresh from `rest` and two wrapped angles on every update, so rounding errors
 * never pile up in the transform.
 */
#include "content/maps/kit/idle_motion.h"

namespace dustup {

void IdleMotion::Update() {
    const float seconds = Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
    phase = Wrap(phase + 2 * kPi * seconds / plan.period, 2 * kPi);
    turn = Wrap(turn + plan.spin * seconds, 360);

    Owner().SetLocalPosition(rest.position + plan.bob * std::sin(phase));
    // The spin applies first, so it stays about the object's own y while the rock tilts that axis.
    Owner().SetLocalRotation(rest.rotation * Euler(plan.rock * std::cos(phase)) * AngleAxis(turn, kUp));
}

}  // namespace dustup
