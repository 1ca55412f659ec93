#include "playtest/autopilot/escape.h"

#include "playtest/autopilot/terrain.h"

namespace dustup {
namespace {

constexpr float kLongestRun = 8;
constexpr float kShortestRun = 2;
constexpr float kElbowRoom = 4;
/// How far a chaser gets for each unit that the player runs.
constexpr float kChaserPace = 0.45f;
constexpr float kAmpleLead = 4.5f;

// What each unit is worth, against one of open ground.
constexpr float kLeadWeight = 4;
constexpr float kHeadingWeight = 1.5f;

/// How far ahead of the nearest chaser one would be at the end of `run`.
float Lead(Vec3 from, Vec3 run, std::span<const Vec3> chasers) {
    float lead = kInfinity;
    for (const Vec3& chaser : chasers) lead = std::min(lead, Distance(from + run, chaser));
    return lead - Length(run) * kChaserPace;
}

float Openness(Vec3 point) {
    float total = 0;
    for (const Vec3& side : {kLeft, kRight, kForward, kBack}) total += ClearRun(point, side, kElbowRoom);
    return total / 2;
}

float Merit(Vec3 from, Vec3 run, std::span<const Vec3> chasers) {
    float narrowest = kAmpleLead;
    for (int metre = 1; metre <= Length(run); ++metre) {
        narrowest = std::min(narrowest, Lead(from, Normalized(run) * static_cast<float>(metre), chasers));
    }
    return kLeadWeight * narrowest + Lead(from, run, chasers) + Length(run) + Openness(from + run);
}

}  // namespace

Vec3 FindEscape(Vec3 from, Vec3 heading, std::span<const Vec3> chasers) {
    Vec3 best = kZero;
    float bestMerit = -kInfinity;
    for (const Vec3& direction : Compass()) {
        const float length = ClearRun(from, direction, kLongestRun);
        if (length < kShortestRun) continue;
        const float merit =
            Merit(from, direction * length, chasers) + kHeadingWeight * Dot(direction, heading);
        if (merit <= bestMerit) continue;
        bestMerit = merit;
        best = direction;
    }
    return best;
}

}  // namespace dustup
