/*
 * Builds solids as stacks of vertex rings that StitchRings joins. Lathed and round shapes go from
 * a profile, with x as the radius and y as the height, through Revolve; tubes go from a path
 * through Sweep; Box and Extrude lay their own rings. Flat faces of free outline are filled by ear
 * clipping instead. StitchRings takes all the vertices the model has so far, so separate faces
 * must be added after it.
 */
#include "engine/graphics/modelling/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dustup {
namespace {

/// A contour that turns by more than this angle (as its cosine) has a corner, and is otherwise a curve.
constexpr float kCornerCosine = 0.72f;
/// The most that one bevel takes from an edge.
constexpr float kBevelShare = 0.3f;
constexpr float kMaxBevel = 0.09f;
// Reached where an outline turns by 120 degrees; sharper corners are inset by less than the full
// distance, or their points would shoot far inwards.
constexpr float kMaxMiter = 2;
constexpr float kOnAxis = 1e-4f;

float Fraction(int i, int count) { return static_cast<float>(i) / static_cast<float>(count); }

// Positive when b lies anticlockwise from a. The value is twice the area of the triangle they
// span.
float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float BevelOr(float bevel, float thinnest) {
    // A negative bevel means automatic: a thinnest side of 0.2 gets 0.06, and one of 1 gets the
    // cap of 0.09. Whatever was asked for, half the thinnest side is the limit, so that opposite
    // bevels cannot cross.
    return std::min(bevel >= 0 ? bevel : std::min(thinnest * kBevelShare, kMaxBevel), thinnest / 2);
}

int SidesOr(int sides, float radius) { return sides > 0 ? sides : Detail::Sides(radius); }

struct ContourPoint {
    Vec2 position;
    Vec2 normal;
    int source;  ///< The point of the contour that it stands for.
};

/// Gives an anticlockwise contour its normals. A corner becomes two points, each with its own edge's normal,
/// which keeps flat faces flat and the normals continuous.
std::vector<ContourPoint> Bevelled(const Contour& contour, float bevel, bool closed) {
    const int count = static_cast<int>(contour.size());
    // The right-hand side of the direction of travel, which is outside only if the contour runs
    // anticlockwise. For a lathe profile this means foot first, then up the outside: an edge along
    // +x faces down.
    const auto outward = [](Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); };
    // With at most 0.3 of an edge cut at either end, 0.4 of it stays flat.
    const auto cut = [&](Vec2 edge) { return edge * std::min(kBevelShare, bevel / glm::length(edge)); };

    std::vector<ContourPoint> points;
    for (int i = 0; i < count; ++i) {
        const Vec2 point = contour[i];
        Vec2 in = point - contour[(i + count - 1) % count];
        Vec2 out = contour[(i + 1) % count] - point;
        // An open contour has no edge between its last and first points, so each end borrows its
        // one real edge. The two directions then agree, and the end stays a single point.
        if (!closed && i == 0) in = out;
        if (!closed && i == count - 1) out = in;

        // The limit is a turn of about 44 degrees. A hexagon turns by 60 at each point and gets
        // hard corners, while a twelve-sided outline turns by 30 and is shaded as a curve.
        if (glm::dot(outward(in), outward(out)) > kCornerCosine) {
            // Weighting by length lets the longer edge pull the normal its way, so a short edge
            // hardly bends the shading of a long one.
            const Vec2 normal = outward(in) * glm::length(in) + outward(out) * glm::length(out);
            points.push_back({point, glm::normalize(normal), i});
        } else {
            points.push_back({point - cut(in), outward(in), i});
            points.push_back({point + cut(out), outward(out), i});
        }
    }
    return points;
}

Model Revolve(const std::vector<ContourPoint>& profile, int sides) {
    Model model;
    for (const ContourPoint& point : profile) {
        // On the axis the whole ring falls on one point. It keeps its full number of vertices,
        // because stitching needs rings of equal size, and its normal points straight up or down
        // whatever the profile says.
        const bool isPole = point.position.x < kOnAxis;
        const float radius = isPole ? 0 : point.position.x;
        const Vec2 normal = isPole ? Vec2(0, point.normal.y < 0 ? -1 : 1) : point.normal;
        for (int i = 0; i < sides; ++i) {
            const Vec2 around = Polar(360 * Fraction(i, sides));
            model.AddVertex({around.y * radius, point.position.y, around.x * radius},
                            {around.y * normal.x, normal.y, around.x * normal.x});
        }
    }
    model.StitchRings(sides);
    return model;
}

/// Part of a circle about `center`, as a profile.
std::vector<ContourPoint> Arc(Vec2 center, float radius, float from, float to, int steps) {
    std::vector<ContourPoint> points;
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included, so an arc has steps + 1 points. For a full circle the last
        // repeats the first, which is what closes a torus.
        const Vec2 normal = Polar(glm::mix(from, to, Fraction(i, steps)));
        points.push_back({center + normal * radius, normal, i});
    }
    return points;
}

Contour Anticlockwise(Contour outline) {
    float area = 0;
    // Adds up twice the signed area, which is negative for a clockwise outline.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Turn(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// Fills an anticlockwise outline, whose points are the model's vertices from `base` on, by clipping its
/// ears.
void Fill(Model& model, const Contour& outline, std::uint32_t base) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = outline[corner(i)], b = outline[corner(i + 1)], c = outline[corner(i + 2)];
        // An ear is a strictly convex corner whose triangle holds none of the points still left.
        // Points are compared by position, so a repeated point does not block the ear it belongs
        // to.
        return Turn(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(b - a, p - a) >= 0 && Turn(c - b, p - b) >= 0 &&
                          Turn(a - c, p - c) >= 0;
               });
    };
    while (left.size() >= 3) {
        // If no ear is found, the search ends on the last corner and that one is cut anyway. Each
        // pass therefore removes one point and the loop ends even for an outline that crosses
        // itself.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        model.AddTriangle(base + corner(ear), base + corner(ear + 1), base + corner(ear + 2));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % left.size()));
    }
}

Contour Inset(const Contour& outline, float distance) {
    Contour inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec2 heading = glm::normalize(in + out);
        // The corner must move further than the edges do: by 1 / cos 45 = 1.41 times the distance
        // at a right angle, so that an inset of 0.1 shifts it by 0.1 along both axes. Points keep
        // their count and order, which Extrude relies on.
        const float miter = std::min(1 / glm::dot(heading, in), kMaxMiter);
        inset.push_back(outline[i] + Vec2(-heading.y, heading.x) * (distance * miter));
    }
    return inset;
}

/// A round-ended tube along the points as they are.
Model Sweep(const std::vector<Vec3>& path, float startRadius, float endRadius) {
    const int last = static_cast<int>(path.size()) - 1;
    const int sides = Detail::Sides(std::max(startRadius, endRadius));
    const int capRows = std::max(1, (sides + 1) / 4);
    std::vector<float> travelled(path.size());
    for (int i = 1; i <= last; ++i) travelled[i] = travelled[i - 1] + glm::distance(path[i - 1], path[i]);

    Model model;
    Vec3 side(0.31f, 0.53f, 0.79f);  // Any direction that no path is likely to start along.
    // Rows below 0 and beyond `last` are the caps. They reuse the end point of the path and differ
    // only in how far their normals lean along it.
    for (int row = -capRows; row <= last + capRows; ++row) {
        const int i = std::clamp(row, 0, last);
        const Vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 out = i < last ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        const Vec3 along = glm::normalize(in + out);
        // Carries the previous ring's side over and removes what leans along the path, so the
        // rings follow bends without twisting against each other.
        side = glm::normalize(side - along * glm::dot(side, along));

        // Goes by length rather than by index, so the taper is even when the points are not.
        // Neighbouring points of the path must differ, or the directions above become NaN.
        const float radius = glm::mix(startRadius, endRadius, travelled[i] / travelled[last]);
        // The last row of a cap is given exactly, so that its ring closes to a point with no
        // rounding error.
        const Vec2 cap =
            std::abs(row - i) == capRows ? Vec2(0, row < 0 ? -1 : 1) : Polar(90 * Fraction(row - i, capRows));
        for (int j = 0; j < sides; ++j) {
            const Vec2 around = Polar(360 * Fraction(j, sides));
            const Vec3 normal =
                (side * around.x + glm::cross(along, side) * around.y) * cap.x + along * cap.y;
            model.AddVertex(path[i] + normal * radius, normal);
        }
    }
    model.StitchRings(sides);
    return model;
}

}  // namespace

Model Box(Vec3 size, float rounding) {
    const float radius = BevelOr(rounding, std::min({size.x, size.y, size.z}));
    const int steps =
        radius <= kMaxBevel ? 1 : std::max(1, Detail::Sides(radius) / 4 + (radius < 0.3f ? 1 : 0));
    // The box is a ball of this radius pulled apart: each eighth moves out to a corner of the
    // core. A box of (2, 1, 2) with rounding 0.2 has its core corners at (0.8, 0.3, 0.8).
    const Vec3 core = size / 2.f - radius;

    Model model;
    // The ball's equator is laid twice, once for each half, and the gap between the two becomes
    // the side walls. With one step there are 4 rings of 8 vertices.
    for (int row = 0; row <= 2 * steps + 1; ++row) {
        const bool isTop = row > steps;
        const int latitude = row - steps - (isTop ? 1 : 0);
        const Vec2 tilt =
            std::abs(latitude) == steps ? Vec2(0, isTop ? 1 : -1) : Polar(90 * Fraction(latitude, steps));
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2 corner = glm::sign(Polar(90 * static_cast<float>(quarter) + 45));
            for (int i = 0; i <= steps; ++i) {
                const Vec2 around = Polar(90 * (static_cast<float>(quarter) + Fraction(i, steps)));
                const Vec3 normal(around.x * tilt.x, tilt.y, around.y * tilt.x);
                model.AddVertex(Vec3(corner.x, isTop ? 1 : -1, corner.y) * core + normal * radius, normal);
            }
        }
    }
    const auto quarter = static_cast<std::uint32_t>(steps + 1);
    model.StitchRings(4 * (steps + 1));
    // All vertices of a quarter coincide in the first and last rings, so one from each quarter is
    // enough to close the foot and the top with two triangles.
    for (const std::uint32_t ring : {0u, static_cast<std::uint32_t>(model.vertices.size()) - 4 * quarter}) {
        model.AddTriangle(ring, ring + quarter, ring + 2 * quarter);
        model.AddTriangle(ring, ring + 2 * quarter, ring + 3 * quarter);
    }
    return model;
}

Model Ball(float radius, int sides) { return Ball(Vec3(radius), sides); }

Model Ball(Vec3 radii, int sides) {
    const int around = SidesOr(sides, std::max({radii.x, radii.y, radii.z}));
    return Revolve(Arc({0, 0}, 1, -90, 90, std::max(around / 2, 3)), around).Scaled(radii);
}

Model Cylinder(float radius, float height, float bevel, int sides) {
    // The profile starts and ends on the axis, which closes both ends. Lathe limits the bevel
    // again, but by the radius alone, so the limit from the height has to be applied here.
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}},
                 BevelOr(bevel, std::min(radius, height)), sides)
        .At(0, -height / 2, 0);
}

Model Torus(float radius, float thickness) {
    return Revolve(Arc({radius, 0}, thickness, -180, 180, Detail::Sides(thickness)),
                   Detail::Sides(radius + thickness));
}

Model Extrude(const Contour& outline, float depth, float bevel) {
    const Contour corners = Anticlockwise(outline);
    const float edge = BevelOr(bevel, depth);
    const std::vector<ContourPoint> rim = Bevelled(corners, edge, true);
    const Contour face = Inset(corners, edge);

    Model model;
    // From back to front: the edge of the back face, the two ends of the wall, and the edge of the
    // front face. Both rim points of a corner share one face point through `source`, which forms
    // the bevel.
    for (const int ring : {-2, -1, 1, 2}) {
        const float side = ring < 0 ? -1.f : 1.f;
        for (const ContourPoint& point : rim) {
            if (std::abs(ring) == 2)
                model.AddVertex({face[point.source], side * depth / 2}, kForward * side);
            else
                model.AddVertex({point.position, side * (depth / 2 - edge)}, {point.normal, 0});
        }
    }
    model.StitchRings(static_cast<int>(rim.size()));
    for (const float side : {-1.f, 1.f}) {
        const auto base = static_cast<std::uint32_t>(model.vertices.size());
        for (const Vec2& point : face) model.AddVertex({point, side * depth / 2}, kForward * side);
        // The ears are chosen on the full outline, and the indices fit the inset face because it
        // has the same points in the same order.
        Fill(model, corners, base);
    }
    return model;
}

Model Dome(float radius, int sides) { return Dome(Vec3(radius), sides); }

Model Dome(Vec3 radii, int sides) {
    constexpr float kRim = 4;  // Degrees of the arc given to the bevel.
    const int around = SidesOr(sides, std::max(radii.x, radii.z));
    std::vector<ContourPoint> profile = Arc({0, 0}, 1, kRim, 90, std::max((around + 2) / 4, 2));
    // A flat foot that faces down. Its edge at 0.95 and the arc's start near (0.998, 0.07) leave a
    // narrow slope between them as the bevel.
    profile.insert(profile.begin(), {{{0, 0}, {0, -1}, 0}, {{0.95f, 0}, {0, -1}, 0}});
    return Revolve(profile, around).Scaled(radii);
}

Model Cone(float radius, float height, float topRadius, int sides) {
    const float bevel = BevelOr(kAuto, std::min(radius, height));
    // A tip of 0 would leave the last edge of the profile without length and its normal undefined.
    // A cone of radius 1 and height 2 has a bevel of 0.09 and so a tip of at least 0.027.
    const float tip = std::max(topRadius, bevel * kBevelShare);
    return Lathe({{0, 0}, {radius, 0}, {tip, height}, {0, height}}, bevel, sides);
}

Model Lathe(const Contour& profile, float bevel, int sides) {
    float widest = 0;
    for (const Vec2& point : profile) widest = std::max(widest, point.x);
    return Revolve(Bevelled(profile, BevelOr(bevel, widest), false), SidesOr(sides, widest));
}

Model Capsule(Vec3 from, Vec3 to, float radius) { return Sweep({from, to}, radius, radius); }

Model Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return Sweep({from, to}, fromRadius, toRadius);
}

Model Tube(const std::vector<Vec3>& knots, float radius) { return Tube(knots, radius, radius); }

Model Tube(const std::vector<Vec3>& knots, float startRadius, float endRadius) {
    return Sweep(Spline3D(knots), startRadius, endRadius);
}

Model Pipe(const std::vector<Vec3>& corners, float radius) {
    const auto towards = [radius](Vec3 from, Vec3 to) {
        // Moves two radii along the segment, but at most 0.45 of it, so the bends at its two ends
        // never meet. With radius 0.1 on a segment of length 1, the bend starts 0.2 from the
        // corner.
        return glm::mix(from, to, std::min(0.45f, 2 * radius / glm::distance(from, to)));
    };
    std::vector<Vec3> path{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = towards(corners[i], corners[i - 1]);
        const Vec3 out = towards(corners[i], corners[i + 1]);
        // The middle point is that of a quadratic curve from `in` to `out` with the corner as its
        // control point.
        path.insert(path.end(), {in, (in + out) / 4.f + corners[i] / 2.f, out});
    }
    path.push_back(corners.back());
    return Sweep(path, radius, radius);
}

Model Beam(Vec3 from, Vec3 to, float thickness, float rounding) {
    const Vec3 run = to - from;
    // Pitch is the angle away from +y and yaw the heading from +z towards +x, as Turned takes
    // them. A run along +x gives 90 and 90.
    const float pitch = Degrees(std::atan2(std::hypot(run.x, run.z), run.y));
    const float yaw = Degrees(std::atan2(run.x, run.z));
    return Box({thickness, glm::length(run), thickness}, rounding).Turned(pitch, yaw).At((from + to) / 2.f);
}

Model Plate(float width, float depth) {
    const Vec2 half = Vec2(width, depth) / 2.f;
    return Patch({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Model Disc(float radius) { return Ring(0, radius); }

Model Ring(float innerRadius, float outerRadius, float from, float to) {
    const auto sides = static_cast<float>(Detail::Sides(outerRadius));
    // An arc gets its share of a full circle's sides, rounded up: at 24 sides, 90 degrees take 6
    // steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(sides * std::abs(to - from) / 360)));
    Model model;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 around = Polar(glm::mix(from, to, Fraction(i, steps)));
        for (const float radius : {innerRadius, outerRadius})
            model.AddVertex({around.y * radius, 0, around.x * radius}, kUp);
    }
    // Each ring is just an inner and an outer vertex, left open so that the strip is not stitched
    // back onto itself.
    model.StitchRings(2, false);
    return model.Outlined(0);
}

Model Patch(const Contour& outline) {
    const Contour corners = Anticlockwise(outline);
    Model model;
    // The contour's y becomes z. Fill tests the flat contour, and AddTriangle winds each triangle
    // to face up with these normals.
    for (const Vec2& corner : corners) model.AddVertex({corner.x, 0, corner.y}, kUp);
    Fill(model, corners, 0);
    return model.Outlined(0);
}

}  // namespace dustup
