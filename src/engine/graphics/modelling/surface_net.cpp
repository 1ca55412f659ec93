#include "engine/graphics/modelling/surface_net.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dustup {
namespace {

/// Cells of clear space round the bounds.
constexpr int kMargin = 2;
/// Smooth blends overstate distances a little, so only this share of one is trusted.
constexpr float kTrust = 0.8f;

/// A field's values on the corners of a grid.
struct Samples {
    Samples(const SurfaceNet::Field& field, const Bounds& bounds, float cellSize)
        : cell(cellSize),
          origin(bounds.min - kMargin * cell),
          size(glm::ivec3((bounds.max - bounds.min) / cell) + 2 * kMargin + 2),
          stride(1, size.x, size.x * size.y),
          values(static_cast<std::size_t>(stride.z) * size.z) {
        // Far from the surface, one sample stands in for a run of corners.
        for (int i = 0; i < Count();) {
            const float value = field(Position(i));
            const int run =
                std::clamp(static_cast<int>(std::abs(value) * kTrust / cell) - 1, 1, size.x - i % size.x);
            std::fill_n(values.begin() + i, run, value);
            i += run;
        }
    }

    int Count() const { return static_cast<int>(values.size()); }
    Vec3 Position(int i) const { return origin + Vec3(i % size.x, i / size.x % size.y, i / stride.z) * cell; }
    bool Crosses(int i, int axis) const { return (values[i] < 0) != (values[i + stride[axis]] < 0); }

    /// The mean of the places where the surface crosses the edges of the cell whose lowest corner is `i`.
    std::optional<Vec3> PointInCell(int i) const {
        Vec4 sum(0);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
            const int start = i + step.x + step.y * stride.y + step.z * stride.z;
            for (int axis = 0; axis < 3; ++axis) {
                if (step[axis] == 1 || !Crosses(start, axis)) continue;
                Vec4 crossing(step, 1);
                crossing[axis] = values[start] / (values[start] - values[start + stride[axis]]);
                sum += crossing;
            }
        }
        if (sum.w == 0) return std::nullopt;
        return Position(i) + Vec3(sum) / sum.w * cell;
    }

    float cell;
    Vec3 origin;
    glm::ivec3 size;
    glm::ivec3 stride;
    std::vector<float> values;
};

}  // namespace

SurfaceNet SurfaceNet::Cast(const Field& field, const Bounds& bounds, float cell) {
    const Samples samples(field, bounds, cell);
    const glm::ivec3 stride = samples.stride;

    SurfaceNet net;
    std::vector<std::uint32_t> pointOfCell(samples.values.size());
    for (int i = 0; i + stride.x + stride.y + stride.z < samples.Count(); ++i) {
        const std::optional<Vec3> point =
            std::abs(samples.values[i]) < 3 * cell ? samples.PointInCell(i) : std::nullopt;
        if (!point) continue;
        pointOfCell[i] = static_cast<std::uint32_t>(net.points.size());
        net.points.push_back(*point);

        // Each edge that the surface crosses joins the four cells round it.
        for (int axis = 0; axis < 3; ++axis) {
            if (!samples.Crosses(i, axis)) continue;
            int u = stride[(axis + 1) % 3];
            int v = stride[(axis + 2) % 3];
            if (samples.values[i] >= 0) std::swap(u, v);
            for (const int corner : {i, i - u, i - u - v, i, i - u - v, i - v})
                net.indices.push_back(pointOfCell[corner]);
        }
    }
    return net;
}

}  // namespace dustup
