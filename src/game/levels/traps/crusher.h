#pragma once

#include "engine/physics/contact_listener.h"
#include "game/levels/sounding_piece.h"

namespace dustup {

class Brain;
class ParticleEffect;

/// A roller that turns about its forward axis, catches whoever touches it and drags them under.
/// The player is credited with every catch.
class Crusher : public SoundingPiece, public ContactListener {
public:
    int dir = 1;       ///< Its sign is the way that it turns.
    float speed = 50;  ///< Degrees a second.
    Ref<ParticleEffect> myCrushVfx;
    Vec3 vfxDir = kUp;

    Routine WaitForDeath(Ref<Brain> crushedBrain);

    void OnCreate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    RigidBody& AddAnchor(Vec3 point);
};

}  // namespace dustup
