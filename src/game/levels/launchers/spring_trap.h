#pragma once

#include "engine/physics/contact_listener.h"
#include "game/levels/sounding_piece.h"

namespace dustup {

class Brain;
class ParticleEffect;

/// A plate that shoots up and tosses whoever touches it, one fighter at a time.
/// It bears no weight until it is back, so it needs a floor under it.
class SpringTrap : public SoundingPiece, public ContactListener {
public:
    Ref<ParticleEffect> vfx;
    bool activated = false;  ///< From a launch until it is armed again.

    void OnCreate() override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Launch(Brain& victim);
    void SetActivated(bool value);
};

/// Lays its children out in a row that starts at the first.
class StudiumTrapsPlacer : public Component {
public:
    Vec3 space;

    void OnStart() override;
};

}  // namespace dustup
