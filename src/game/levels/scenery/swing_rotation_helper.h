#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Swings a crane's arm out and straight back, with a rest before each swing. It always turns the short way.
class SwingRotationHelper : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis axis = Axis::Y;
    float angle = 0;          ///< Its local Euler angle when it is swung out.
    bool reversible = false;  ///< It swings back to the mirror of `angle`, and not to where it began.
    float speed = 1;          ///< Seconds a swing.
    float delay = 0;
    Ease forwardEase = Ease::InOutSine;
    Ease backwardEase = Ease::InOutSine;

    void Rotate();
    void RotateBack();

    void OnStart() override;

private:
    float& CurrentAngle() { return euler[static_cast<int>(axis)]; }
    void SwingTo(float target, Ease ease);

    Vec3 euler;
    float defaultAngle = 0;
};

}  // namespace dustup
