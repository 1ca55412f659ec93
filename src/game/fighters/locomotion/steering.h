#pragma once

#include "engine/base/math.h"

namespace dustup {

class GameObject;
class Joystick;

/// The joystick on the ground: up is the world's forward, whatever the camera does. Zero with no joystick.
Vec3 StickDirection(const Joystick* joystick);

/// Turns a fighter to look along `forward`, all the way in a sixtieth of a second. A zero direction leaves
/// it.
void TurnToFace(GameObject& fighter, Vec3 forward, Vec3 up = kUp);

}  // namespace dustup
