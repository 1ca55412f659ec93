#include "game/levels/mechanisms/park_room.h"

#include "engine/base/lists.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/levels/victims.h"

namespace dustup {

void ParkRoomJointCreator::JointRoomToCarousel() {
    Owner().SetParent(nullptr);
    StartRoutine(FollowJoint());
}

Routine ParkRoomJointCreator::FollowJoint() {
    while (true) {
        Owner().SetPosition(_joint->Position() + offset);
        co_await NextFrame();
    }
}

void ParkRoomGround::OnCollisionEnter(const Collision& collision) {
    Brain* rider = FighterOf(collision.other);
    if (rider && AddOnce(children, rider)) rider->FighterRoot().SetParent(Owner().Parent());

    // The floor has no velocity to drag a weapon along with.
    if (auto* weapon = LooseWeaponOf(collision.other)) weapon->Owner().SetParent(Owner().Parent());
}

void ParkRoomGround::OnCollisionExit(const Collision& collision) {
    Brain* rider = FighterOf(collision.other);
    if (!rider || !RemoveFirst(children, rider)) return;

    // It may have set foot in the next cabin already.
    if (rider->FighterRoot().Parent() == Owner().Parent()) rider->FighterRoot().SetParent(nullptr);
}

}  // namespace dustup
