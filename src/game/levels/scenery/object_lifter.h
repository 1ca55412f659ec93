#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Moves its object to a place, once, after a wait.
class ObjectLifter : public Component {
public:
    float startDelay = 0;
    Vec3 targetPosition;
    float speed = 1;
    bool hasManualTimeAsSpeed = false;  ///< It takes `manualTime`, however far that is.
    float manualTime = 1;
    Ease EasingType = Ease::Linear;

    void Move() {
        const float seconds =
            hasManualTimeAsSpeed ? manualTime : Distance(Position(), targetPosition) / speed;
        StartTween(seconds).MoveTo(targetPosition).With(EasingType);
    }

    void OnCreate() override { CallAfter(startDelay, &ObjectLifter::Move); }
};

}  // namespace dustup
