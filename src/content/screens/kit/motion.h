#pragma once

#include "engine/scene/component.h"

// Small ornaments in real time, each for the object that it is added to.
namespace dustup::kit {

/// Springs to full size whenever it is shown.
class PopIn : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    float progress = 0;
};

/// Swells and shrinks, to draw the eye.
class Breathe : public Component {
public:
    explicit Breathe(float depth = 0.03f, float period = 1.3f) : depth(depth), period(period) {}

    void Update() override;

private:
    float depth;
    float period;
};

/// Turns clockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond = 360) : degreesPerSecond(degreesPerSecond) {}

    void Update() override { Owner().Rotate(kBack, degreesPerSecond * Time::RealDelta()); }

private:
    float degreesPerSecond;
};

/// Runs from -1 to 1 and back, once a period of real time.
float Wave(float period, float phase = 0);

}  // namespace dustup::kit
