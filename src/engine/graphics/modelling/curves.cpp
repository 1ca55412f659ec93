/*
 * Turns a few knots or a radius into outlines with just enough points to look smooth. Splines and
 * circles both derive their number of steps from the same permitted chord error, multiplied by a
 * detail factor that all callers share. `Detail` objects change that factor while they live, so it
 * matters which of them exist when a curve is made.
 */
#include "engine/graphics/modelling/curves.h"

#include <algorithm>
#include <cmath>

namespace dustup {
namespace {

/// How far a side may cut inside its circle: under half a pixel in a fight.
constexpr float kChordError = 0.013f;
constexpr int kMaxSides = 48;
constexpr int kMaxSpanSteps = 6;

float detailFactor = 1;

template <class Point>
float Bend(Point a, Point b) {
    // Rounding can push the cosine just past 1, where acos has no answer, hence the clamp. A
    // vector without length counts as no bend.
    const float lengths = glm::length(a) * glm::length(b);
    return lengths > 0 ? std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) : 0;
}

/// A Catmull-Rom spline whose tangents are scaled to each span, so that uneven knots make no loops.
template <class Point>
std::vector<Point> Trace(const std::vector<Point>& knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    if (count < 3) return knots;
    const auto knot = [&](int i) {
        // A closed curve wraps, so knot -1 is the last one; an open curve repeats its end knots.
        return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    // The knots on either side must differ, or there is no direction to normalise.
    const auto heading = [&](int i) { return glm::normalize(knot(i + 1) - knot(i - 1)); };

    std::vector<Point> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point chord = knot(i + 1) - knot(i);
        const float length = glm::length(chord);
        const float bend = Bend(heading(i), chord) + Bend(chord, heading(i + 1));
        // An arc of this length and bend, cut into n steps, strays from its chords by about length
        // * bend / (8 * n * n); this solves for n. Length 1 and bend 1 give 3.1, so 4 steps.
        const float wanted = std::sqrt(length * bend / (8 * kChordError)) * detailFactor;
        const int steps = std::clamp(static_cast<int>(std::ceil(wanted)), 1, kMaxSpanSteps);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The tangent part of a cubic Hermite curve. It vanishes at t = 0 and t = 1, so the
            // curve passes through its knots.
            const Point bulge = (heading(i) * (1 - t) - heading(i + 1) * t) * (t * (1 - t) * length);
            points.push_back(knot(i) + chord * glm::smoothstep(0.f, 1.f, t) + bulge);
        }
    }
    // Each span leaves its end point to the next one, so an open curve still lacks its last knot.
    if (!closed) points.push_back(knots.back());
    return points;
}

}  // namespace

Detail::Detail(float factor) : outer(detailFactor) { detailFactor *= factor; }

// Restores the saved factor, so nested scopes must end in the reverse order of their making.
Detail::~Detail() { detailFactor = outer; }

int Detail::Sides(float radius) {
    // A polygon of n sides cuts inside its circle by about radius * pi^2 / (2 * n^2). Radius 1
    // gives 19.5, rounded to 20 sides.
    const float wanted = kPi * std::sqrt(radius / (2 * kChordError));
    // Detail applies after the lower limit of 6, so a coarse scope can go down to 4.
    const float sides = std::clamp(wanted, 6.f, static_cast<float>(kMaxSides)) * detailFactor;
    return std::clamp(2 * static_cast<int>(std::lround(sides / 2)), 4, kMaxSides);
}

Vec2 Polar(float degrees, float radius) {
    return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius;
}

Contour Spline(const Contour& knots) { return Trace(knots, false); }

Contour Loop(const Contour& knots) { return Trace(knots, true); }

std::vector<Vec3> Spline3D(const std::vector<Vec3>& knots) { return Trace(knots, false); }

Contour Polygon(int corners, float radius) {
    Contour outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(Polar(90 + 360 * static_cast<float>(i) / static_cast<float>(corners), radius));
    return outline;
}

Contour Star(int points, float outerRadius, float innerRadius) {
    Contour outline = Polygon(2 * points, 1);
    // Even corners are the points, as the polygon's corner 0 is at the top.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

Contour Symmetric(const Contour& half) {
    Contour outline = half;
    // Walks back along the half so that the outline runs on in one direction: (0, -1), (1, 0), (0,
    // 1) gains only (-1, 0).
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        if (point->x != 0) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

}  // namespace dustup
