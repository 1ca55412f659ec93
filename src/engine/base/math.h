#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees wherever the game sees them.

namespace dustup {

// Vectors start at zero, quaternions and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = HUGE_VALF;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Square(float x) { return x * x; }
constexpr float Clamp01(float x) { return std::clamp(x, 0.f, 1.f); }

/// Blends from `a` to `b`. `t` is not clamped, so that eases can overshoot.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

/// Where `x` lies between `a` and `b`, clamped to 0..1. An empty range gives 0.
constexpr float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }

/// An S-curve from 0 to 1, flat at both ends. `t` is clamped.
constexpr float SmoothStep(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }

/// `x` wrapped into [0, length).
inline float Wrap(float x, float length) { return x - std::floor(x / length) * length; }

/// The shorter turn from one angle to another, in [-180, 180).
inline float DeltaAngle(float from, float to) { return Wrap(to - from + 180, 360) - 180; }

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }

/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }

/// The unit vector along `v`, or zero if `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float AngleBetween(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

/// The inverse of `Euler`, with x in [-90, 90] and the others in [-180, 180].
Vec3 EulerAngles(Quat rotation);

/// The rotation whose forward is `forward` and whose up is as near to `up` as it can be.
/// A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// The shorter way to make a rotation, as its axis times its angle in radians; and back.
Vec3 RotationVector(Quat rotation);
Quat FromRotationVector(Vec3 turn);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Both blend the short way round. `Nlerp` is cheaper; `Slerp` turns at an even rate.
Quat Nlerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

}  // namespace dustup
