/*
 * Drives an object's scale in real time; PopIn and Breathe each overwrite the local scale, so on
 * one object they would fight.
 */
#include "content/screens/kit/motion.h"

namespace dustup::kit {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPopStartScale = 0.6f;

}  // namespace

void PopIn::OnEnable() {
    progress = 0;
    Owner().SetLocalScale(Vec3(kPopStartScale));
}

void PopIn::Update() {
    if (progress >= 1) return;
    progress += Time::RealDelta() / kPopSeconds;
    Owner().SetLocalScale(Vec3(Lerp(kPopStartScale, 1, Eased(Ease::OutBack, progress))));
}

void Breathe::Update() { Owner().SetLocalScale(Vec3(1 + depth * Wave(period))); }

float Wave(float period, float phase) {
    // Whole turns are dropped before the cast, so a large clock costs the float no precision.
    const auto turns = static_cast<float>(std::fmod(Time::Now(Timebase::Real) / period, 1.0));
    return std::sin(2 * kPi * (turns + phase));
}

}  // namespace dustup::kit
