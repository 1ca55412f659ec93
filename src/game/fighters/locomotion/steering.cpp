/*
 * Shared steering helpers that read a joystick as a flat direction, zero without a joystick, and
 * turn a fighter.
 */
#include "game/fighters/locomotion/steering.h"

#include "engine/scene/component.h"
#include "engine/ui/controls/joystick.h"

namespace dustup {

Vec3 StickDirection(const Joystick* joystick) {
    return joystick ? Vec3{joystick->Horizontal(), 0, joystick->Vertical()} : kZero;
}

void TurnToFace(GameObject& fighter, Vec3 forward, Vec3 up) {
    constexpr float kTurnsPerSecond = 60;
    if (Normalized(forward) == kZero) return;
    // At 60 frames a second or fewer the turn completes at once; at 120 each frame blends halfway.
    fighter.SetRotation(
        Nlerp(fighter.Rotation(), LookRotation(forward, up), Clamp01(Time::Delta() * kTurnsPerSecond)));
}

}  // namespace dustup
