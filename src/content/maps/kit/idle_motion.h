#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Keeps scenery alive, also behind the home screen while the round is frozen: a bob, a rock and a spin about
/// the pose that it was built in. It is only for show, so put no collider on it or below it.
class IdleMotion : public Component {
public:
    struct Plan {
        Vec3 bob = kZero;   ///< The furthest that it strays either way.
        Vec3 rock = kZero;  ///< Likewise, as Euler angles.
        float period = 3;   ///< Of both, in seconds.
        float spin = 0;     ///< About its own y, in degrees a second.
    };

    explicit IdleMotion(const Plan& plan) : plan(plan) {}

    void OnCreate() override { rest = Owner().LocalTransform(); }
    void Update() override;

private:
    Plan plan;
    Transform rest;
    float phase = 0;  ///< Radians.
    float turn = 0;
};

}  // namespace dustup
