#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class Brain;

/// Hangs a cabin from a point of the big wheel, so that it goes round without turning over.
class ParkRoomJointCreator : public Component {
public:
    Ref<GameObject> _joint;
    Vec3 offset;

    void JointRoomToCarousel();
    Routine FollowJoint();

    void OnCreate() override { JointRoomToCarousel(); }
};

/// The floor of a cabin, which is its parent. A fighter rides in the cabin for as long as it touches the
/// floor.
class ParkRoomGround : public Component, public ContactListener {
public:
    RefList<Brain> children;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace dustup
