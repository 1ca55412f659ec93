#include "engine/base/ease.h"

#include "engine/base/math.h"

namespace dustup {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kPull = 1.70158f;  // The pull that overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    constexpr float kLength = 2.75f;  // In units of the first fall's time.
    const float time = t * kLength;
    if (time < 1) return Square(time);

    float start = 1, halfArc = 0.5f;
    while (time > start + 2 * halfArc && halfArc > 0.125f) {
        start += 2 * halfArc;
        halfArc /= 2;
    }
    return 1 - Square(halfArc) + Square(time - start - halfArc);
}

/// A swing that dies away. `phase` is in radians.
float Ring(float t, float phase) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return std::exp2(-kHalvings * t) * std::sin(2 * kPi * t / kPeriod + phase);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - Ring(t, kPi / 2);
        case Ease::Punch: return Ring(t, 0);
    }
    return t;
}

}  // namespace dustup
