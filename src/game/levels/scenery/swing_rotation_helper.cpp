/*
 * Tweens one angle of a stored Euler triple and writes the whole triple back, while two timers
 * call each other in turn.
 */
#include "game/levels/scenery/swing_rotation_helper.h"

#include "game/fighters/tactics/crane_tactic.h"

namespace dustup {

void SwingRotationHelper::OnStart() {
    euler = EulerAngles(Owner().LocalRotation());
    defaultAngle = CurrentAngle();
    CallAfter(delay, &SwingRotationHelper::Rotate);
}

void SwingRotationHelper::Rotate() {
    if (AiDataCrane* cranes = AiDataCrane::Existing()) cranes->CranesAreClose = false;
    SwingTo(angle, forwardEase);
    CallAfter(speed, &SwingRotationHelper::RotateBack);
}

void SwingRotationHelper::RotateBack() {
    SwingTo(reversible ? -angle : defaultAngle, backwardEase);
    // The timer starts along with the swing back, so `delay` is the rest that follows it.
    CallAfter(speed + delay, &SwingRotationHelper::Rotate);
}

void SwingRotationHelper::SwingTo(float target, Ease ease) {
    CancelTweens(Owner());
    const float from = CurrentAngle();
    // From 350 to a target of 10 it tweens up to 370.
    StartTween(speed).With(ease).Value(from, from + DeltaAngle(from, target), [this](float degrees) {
        CurrentAngle() = degrees;
        Owner().SetLocalRotation(Euler(euler));
    });
}

}  // namespace dustup
