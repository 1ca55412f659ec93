#pragma once

#include "engine/physics/contact_listener.h"
#include "game/economy/room/room_piece.h"
#include "game/fighters/combat/monster_prop.h"

namespace dustup {

/// A piece of a decoration that can be picked up, swung and thrown. It breaks when it strikes hard.
class GrabbableRoomItem : public MonsterProp, public ContactListener, public RoomPiece {
public:
    bool canBeDestroyed = false;  ///< Until it is first picked up.

    void GetPickedUp() override;
    void DestroyWeapon() override;
    void MakeDestroyableWithDelay() { canBeDestroyed = true; }
    void Respawn() override;

    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Vec3 startPos = kZero;
    Quat startRotation = kNoRotation;
};

/// Ends the hitting state of any prop that touches its object.
class RoomDebugger : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dustup
