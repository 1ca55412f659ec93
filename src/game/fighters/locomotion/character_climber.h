#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"

namespace dustup {

class Brain;
class Joystick;

/// On a child of the player, with a trigger. It leads a helper point over a wall tagged "Climb", round
/// corners and up to a ledge, and draws the fighter after it. It serves for one climb.
class CharacterClimber : public Component, public ContactListener {
public:
    LayerMask ClimberMask;
    float helperSpeed = 0.2f;  ///< Units a step, at full input.

    Ref<GameObject> helper;
    bool Functional = true;  ///< Until it has reached a ledge.

    // Up the wall, along it, and into it.
    Vec3 CharForward = kForward;
    Vec3 CharRight = kRight;
    Vec3 CharLookDir;

    void Move(Vec3 moveDir);

    /// Whether there is wall ahead of the helper, wall round the corner, or a ledge.
    bool CanMove(Vec3 dir);

    /// Whether the fighter is keeping up with the helper.
    bool ReachedPoint() const;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::optional<RayHit> Feel(Vec3 origin, Vec3 direction, float reach) const;
    void FaceWall(Vec3 position, Vec3 normal);

    Ref<Brain> myBrain;
    std::optional<RayHit> forwardHit;  ///< The wall, as last felt.
    std::optional<RayHit> groundHit;   ///< The ledge, once found.
};

/// On the player: turns the joystick into a direction along the wall under its feet.
class CharacterWalkClimb : public Component {
public:
    LayerMask ClimberMask;
    Ref<GameObject> climbHelper;  ///< It is kept on the wall, facing it.

    /// With no wall left, it ends the climb.
    Vec3 GetRelativeMoveDirection(const Joystick* joystick);
};

}  // namespace dustup
