/*
 * Adds each frame's length to the two clocks and hands game time out to physics in steps of fixed
 * length.
 */
#include "engine/scene/time.h"

#include "engine/base/math.h"

namespace dustup {
namespace {

/// Sixty frames of 1/60 s make a second, whichever way their sum is rounded.
constexpr double kRounding = 1e-5;

}  // namespace

void Time::SetScale(float scale) { Get().scale = std::max(scale, 0.f); }

// Clamped because the rounding allowance can leave `unstepped` just below zero.
float Time::StepFraction() { return Clamp01(static_cast<float>(Get().unstepped / kFixedStep)); }

void Time::Advance(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    gameDelta = realDelta * scale;
    realTime += realDelta;
    gameTime += gameDelta;
    unstepped += gameDelta;
}

bool Time::TakeFixedStep() {
    // Stays true until a call finds no step due, and Delta gives the step's length meanwhile. A
    // frame of 1/60 s at scale 1 yields two steps.
    stepping = unstepped + kRounding >= kFixedStep;
    if (!stepping) return false;

    unstepped -= kFixedStep;
    ++steps;
    return true;
}

bool Deadline::HasPassed() const { return Time::FrameCount() > frame && Time::Now(base) + kRounding >= time; }

}  // namespace dustup
