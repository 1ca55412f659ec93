#pragma once

#include "engine/base/ease.h"
#include "engine/scene/component.h"

namespace dustup {

/// A jump pad. Its first child is the pad itself, with a `SpringCollisionDetection`; its second is where it
/// aims.
class JumpSpring : public Component {
public:
    /// Before the bots' registry of pads asks where they lead.
    static constexpr int kCreateOrder = -1;

    float Angle = 55;  ///< Degrees above the level.
    Ease stretchType = Ease::OutElastic;

    Ref<GameObject> spring;
    Ref<GameObject> targetPoint;

    GameObject& GetOtherPointTransform() const { return *targetPoint; }

    void OnCreate() override {
        spring = Owner().Child(0);
        targetPoint = Owner().Child(1);
    }
};

}  // namespace dustup
