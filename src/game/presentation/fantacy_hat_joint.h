#pragma once

#include "engine/physics/joint.h"
#include "engine/scene/component.h"

namespace dustup {

/// Has the joint on a swinging hat pull it back to the pose in which it was placed, on whichever head wears
/// it.
class FantacyHatJoint : public Component {
public:
    void OnCreate() override { Require<ConfigurableJoint>().targetRotation = Owner().LocalRotation(); }
    void OnEnable() override { Require<ConfigurableJoint>().ConnectTo(*Owner().Parent()); }

    /// With no simulated head to hang from, the hat would drop off.
    void FixedUpdate() override {
        const RigidBody* head = Require<ConfigurableJoint>().ConnectedBody();
        Require<RigidBody>().SetKinematic(!head || head->IsKinematic());
    }
};

}  // namespace dustup
