#pragma once

#include "engine/physics/contact_listener.h"
#include "game/levels/sounding_piece.h"

namespace dustup {

class Brain;
class JumpSpring;
class ParticleEffect;

/// The trigger of a `JumpSpring`. It throws a standing fighter in an arc to the pad's target.
/// A target that it cannot reach is logged as an error at the start.
class SpringCollisionDetection : public SoundingPiece, public ContactListener {
public:
    bool invisible = false;    ///< No squeeze, effect or sound.
    bool ThrowOnJump = false;  ///< The fighter first lets go of what it carries.
    Ref<ParticleEffect> springVfx;
    Vec3 squeezedSize{4, 4, 1};
    Vec3 normalSize{4, 4, 4};

    bool triggered = false;  ///< From a launch until it is armed again.

    /// The velocity that flies from here to `target` at `angle` degrees above the level; zero if there is
    /// none.
    Vec3 BallisticVel(const GameObject& target, float angle) const;

    /// Where it aims.
    Vec3 GetDirection() const;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

private:
    Vec3 LaunchVelocity() const;
    void Launch(Brain& jumper);
    void Stretch();
    void Rearm() { triggered = false; }

    Ref<JumpSpring> parentJumpSpring;
};

}  // namespace dustup
