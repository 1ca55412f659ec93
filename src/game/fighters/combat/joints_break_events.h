#pragma once

#include <functional>

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace dustup {

/// Put on whatever is carried, to turn a broken joint into a release.
class JointsBreakEvents : public Component, public ContactListener {
public:
    std::function<void()> JointBreakEvent;

    void OnJointBreak() override {
        // A copy, since the release clears the original.
        if (const auto release = JointBreakEvent) release();
    }
    void OnDisable() override { JointBreakEvent = nullptr; }
};

/// A fixture that comes loose at the first touch.
class JointBreak : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision&) override { Require<RigidBody>().SetKinematic(false); }
};

}  // namespace dustup
