#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;
class Joystick;
class RigidBody;
struct Finger;

/// Steers the player's fighter by the joystick while a finger is down, and throws when the finger lifts.
class PlayerMove : public Component {
public:
    Ref<Joystick> joystick;
    float extraForce = 1;  ///< A factor on the speed of a climb.
    Vec3 moveDirection = kZero;
    bool canThrow = false;  ///< Not in the first 3 s, so that the tap that starts a round throws nothing.

    void StartMove(const Finger& finger);
    void StopMove(const Finger& finger);
    void ActivateThrow() { canThrow = true; }

    /// Turns to the punch target, or else the way it is going.
    void LookRotation();

    /// Stops the fighter for good.
    void DisableMovementInput();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    void Move();

    Ref<Brain> myBrain;
    Ref<RigidBody> rb;
};

}  // namespace dustup
