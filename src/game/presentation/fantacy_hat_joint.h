#pragma once

#include "engine/physics/joint.h"
#include "engine/scene/component.h"

namespace dustup {

/// Has the joint on a swinging hat pull it back to the pose in which it was placed.
class FantacyHatJoint : public Component {
public:
    void OnCreate() override { Require<ConfigurableJoint>().targetRotation = Owner().LocalRotation(); }
};

}  // namespace dustup
