/*
 * Treats the lumps as one distance field, negative inside, and turns it into a skinned model.
 * ToModel casts a net over the field within Reach and simplifies it, then goes back to the field
 * for what the net lacks: exact positions, normals, creases and bone weights. Lumps blend in the
 * order they were added, each by its own distance.
 */
#include "engine/graphics/modelling/sculpture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <meshoptimizer.h>

#include "engine/graphics/modelling/surface_net.h"

namespace dustup {
namespace {

constexpr float kFar = 1e6f;
constexpr float kFloorBlend = 0.12f;
/// Cells along the longest side, over the square root of the triangles asked for.
constexpr float kGridDensity = 1.6f;
/// In cells.
constexpr float kRippleLength = 2.6f;
constexpr float kRippleHeight = 0.55f;
/// These three are shares of the longest side.
constexpr float kCreaseReach = 0.035f;
constexpr float kWeightFalloff = 0.05f;
constexpr float kSimplifyError = 0.05f;

// Equals the plain minimum once a and b differ by `blend` or more, which also keeps a blend of 0
// from dividing by zero. Where they are equal it dips by a quarter of the blend: 0.1 and 0.1 with
// a blend of 0.2 give 0.05.
float SmoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

Vec3 Reflected(Vec3 point) { return {-point.x, point.y, point.z}; }

/// A quick test against a ball round the lump, which spares most exact distances.
bool IsBeyond(const Lump& lump, Vec3 point, float distance) {
    const Vec3 run = glm::abs(lump.to - lump.from);
    // The sum of the run's sides is at least its length, so half of it reaches either end without
    // a square root.
    const float reach = std::max({lump.radii.x, lump.radii.y, lump.radii.z}) + (run.x + run.y + run.z) / 2;
    return LengthSquared(point - (lump.from + lump.to) / 2.f) > Square(reach + std::max(distance, 0.f));
}

void Simplify(SurfaceNet& net, int triangles, float cell) {
    // A straight limb would become a few long slivers, which cannot bend. The simplifier sees it rippled
    // instead.
    std::vector<Vec3> rippled = net.points;
    for (Vec3& point : rippled)
        point += glm::sin(Vec3(point.y, point.x, point.x + point.y) / (kRippleLength * cell)) *
                 (kRippleHeight * cell);

    std::vector<std::uint32_t>& indices = net.indices;
    std::vector<Vec3>& points = net.points;
    // The target is a wish: simplifying also stops at the error limit, so more triangles can
    // remain. Only the indices come from the rippled copy, and the points keep their true places.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &rippled[0].x,
                                    rippled.size(), sizeof(Vec3), static_cast<std::size_t>(triangles) * 3,
                                    kSimplifyError, 0, nullptr));
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), points.size());
    // Renumbers the points by first use and drops those no triangle uses, so it must follow the
    // final order of the indices.
    points.resize(meshopt_optimizeVertexFetch(points.data(), indices.data(), indices.size(), points.data(),
                                              points.size(), sizeof(Vec3)));
}

}  // namespace

Lump& Lump::Blend(float distance) {
    blend = distance;
    return *this;
}

Lump& Lump::OnBone(int own, int reflected) {
    bone = own;
    reflectedBone = reflected;
    return *this;
}

float Lump::Distance(Vec3 point) const {
    const Vec3 offset = point - from;
    if (from == to) {
        const float scaled = glm::length(offset / radii);
        // An estimate for ellipsoids that is exact for a sphere: with radius 2 and a point 3 away,
        // 1.5 * 0.5 / 0.75 = 1. The centre would give 0 / 0, hence the fallback.
        return scaled > 0 ? scaled * (scaled - 1) / glm::length(offset / (radii * radii)) : -radii.x;
    }
    const Vec3 run = to - from;
    const float along = std::clamp(glm::dot(offset, run) / glm::dot(run, run), 0.f, 1.f);
    return glm::length(offset - run * along) - glm::mix(radii.x, radii.y, along);
}

Lump& Sculpture::Egg(Vec3 center, Vec3 radii) {
    lumps.push_back({.from = center, .to = center, .radii = radii});
    return lumps.back();
}

Lump& Sculpture::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    lumps.push_back({.from = from, .to = to, .radii = {fromRadius, toRadius, fromRadius}});
    return lumps.back();
}

float Sculpture::Distance(Vec3 point) const {
    if (mirrored) point.x = std::abs(point.x);
    float distance = kFar;
    for (const Lump& lump : lumps) {
        if (IsBeyond(lump, point, distance + lump.blend)) continue;
        distance = SmoothMin(distance, lump.Distance(point), lump.blend);
    }
    // A smooth maximum of the distance and the depth below the floor, so the cut has a rounded
    // edge. At the default floor the second term is too far off to matter.
    return -SmoothMin(-distance, point.y - floor, kFloorBlend);
}

Model Sculpture::ToModel(int triangles) const {
    const Bounds reach = Reach();
    const Vec3 size = reach.Size();
    const float length = std::max({size.x, size.y, size.z});
    const float cell = length / (kGridDensity * std::sqrt(static_cast<float>(triangles)));

    SurfaceNet net = SurfaceNet::Cast([this](Vec3 point) { return Distance(point); }, reach, cell);
    // Simplify takes the address of the first point, so an empty net has to stop here.
    if (net.indices.empty()) return {};
    Simplify(net, triangles, cell);

    Model model;
    model.indices = std::move(net.indices);
    for (const Vec3& point : net.points) {
        const Vec3 normal = Normal(point, cell * 0.7f);
        const float creaseReach = length * kCreaseReach;
        // Over open skin the distance grows as fast as the step outwards, giving about 1. In a
        // fold another part of the skin is near, and the share falls towards 0.
        const float openness = Distance(point + normal * creaseReach) / creaseReach;
        // One step along the normal brings the point back to the skin, which the net only
        // approximates.
        model.AddVertex(point - normal * Distance(point), normal);
        model.vertices.back().crease = PackFraction(1 - glm::smoothstep(0.25f, 0.9f, openness));
        model.weights.back() = Weigh(point, length * kWeightFalloff);
    }
    return model;
}

Bounds Sculpture::Reach() const {
    Bounds reach;
    for (const Lump& lump : lumps) {
        const Vec3 radii = lump.from == lump.to ? lump.radii : Vec3(std::max(lump.radii.x, lump.radii.y));
        for (const Vec3& end : {lump.from, lump.to})
            reach.Include(Bounds::Around(end, 2.f * radii + lump.blend));
    }
    if (mirrored) reach.min.x = -reach.max.x;
    return reach;
}

Vec3 Sculpture::Normal(Vec3 point, float probe) const {
    Vec3 gradient(0);
    for (const Vec3& axis : {kRight, kUp, kForward})
        gradient += axis * (Distance(point + axis * probe) - Distance(point - axis * probe));
    // Opposite probes can cancel out, and normalizing a zero vector would give NaN.
    return gradient == Vec3(0) ? kUp : glm::normalize(gradient);
}

BoneWeights Sculpture::Weigh(Vec3 point, float falloff) const {
    std::array<float, kMaxBones> distances;
    distances.fill(kFar);
    for (const Lump& lump : lumps) {
        distances[lump.bone] = std::min(distances[lump.bone], lump.Distance(point));
        if (mirrored)
            distances[lump.reflectedBone] =
                std::min(distances[lump.reflectedBone], lump.Distance(Reflected(point)));
    }

    std::array<int, kMaxBones> nearest;
    std::iota(nearest.begin(), nearest.end(), 0);
    std::stable_sort(nearest.begin(), nearest.end(),
                     [&](int a, int b) { return distances[a] < distances[b]; });

    BoneWeights result;
    for (int i = 0; i < 4; ++i) {
        // The nearest bone has closeness 1, so the sum below is never zero. With a falloff of 0.1,
        // a bone 0.05 further off has closeness 0.5 and weighs 0.125 against 1, or about 0.11 once
        // normalized. Bones out of reach give their slot to the nearest one, at weight 0.
        const float closeness = std::max(0.f, 1 - (distances[nearest[i]] - distances[nearest[0]]) / falloff);
        result.bones[i] = static_cast<std::uint8_t>(nearest[closeness > 0 ? i : 0]);
        result.weights[i] = closeness * closeness * closeness;
    }
    result.weights /= glm::dot(result.weights, Vec4(1));
    return result;
}

}  // namespace dustup
