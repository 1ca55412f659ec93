/*
 * Does the vector and rotation work that has degenerate cases. `Normalized` turns near-zero
 * vectors into exactly `kZero`, and the rotation builders compare against that to choose a
 * fallback axis or no rotation. A quaternion and its negative are the same rotation, so signs are
 * flipped where the short way round matters.
 */
#include "engine/base/math.h"

namespace dustup {
namespace {

constexpr float kShortestDirection = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 across = Normalized(Cross(kUp, direction));
    return across == kZero ? kRight : across;
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : kZero;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float squared = LengthSquared(v);
    return squared > Square(maxLength) ? v * (maxLength / std::sqrt(squared)) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

// Neither vector needs unit length, as their lengths scale both arguments of atan2 alike. The
// result lies in 0 to 180.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kGimbalLock = 1e-4f;
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];

    const float level = Length(Flat(forward));
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, y and z turn about the same line, so the whole turn goes to y
    // and z is 0.
    if (level < kGimbalLock) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;

    Vec3 x = Normalized(Cross(up, z));
    if (x == kZero) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite directions have a zero cross product yet need a half turn: forward to back turns
    // 180 degrees about `kRight`.
    return AngleAxis(AngleBetween(from, to), Normalized(axis) == kZero ? AnyPerpendicular(from) : axis);
}

Vec3 RotationVector(Quat rotation) {
    // Keeps the angle within half a turn: w = -0.5 means 240 degrees, and negated it becomes 120
    // about the opposite axis.
    if (rotation.w < 0) rotation = -rotation;
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    const float sine = Length(axis);
    return sine == 0 ? kZero : axis * (2 * std::atan2(sine, rotation.w) / sine);
}

Quat FromRotationVector(Vec3 turn) {
    const float angle = Length(turn);
    return angle == 0 ? kNoRotation : glm::angleAxis(angle, turn / angle);
}

Quat Nlerp(Quat a, Quat b, float t) {
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

}  // namespace dustup
