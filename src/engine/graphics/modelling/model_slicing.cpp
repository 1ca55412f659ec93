// The operations of `Model` that cut its triangles with a plane.

#include <map>
#include <utility>

#include "engine/graphics/modelling/model.h"

namespace dustup {
namespace {

/// Vertices this near the plane count as on it, so that cuts along existing edges add no slivers.
constexpr float kOnPlane = 1e-4f;

/// Builds the part of a model that lies on the positive side of a plane.
class Slicer {
public:
    Slicer(const Model& source, Vec3 axis, float height, bool keepsFlush)
        : source(source), axis(glm::normalize(axis)), height(height) {
        for (std::size_t first = 0; first < source.indices.size(); first += 3)
            ClipTriangle(&source.indices[first], keepsFlush);
    }

    Model Take() { return std::move(result); }

private:
    float Height(std::uint32_t index) const {
        const float above = Dot(source.vertices[index].position, axis) - height;
        return std::abs(above) < kOnPlane ? 0 : above;
    }

    void ClipTriangle(const std::uint32_t* corners, bool keepsFlush) {
        const float top = std::max({Height(corners[0]), Height(corners[1]), Height(corners[2])});
        const float bottom = std::min({Height(corners[0]), Height(corners[1]), Height(corners[2])});
        if (top <= 0 && !(keepsFlush && bottom == 0)) return;

        std::uint32_t kept[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = corners[i];
            const std::uint32_t b = corners[(i + 1) % 3];
            if (Height(a) >= 0) kept[count++] = VertexBetween(a, a);
            if (Height(a) * Height(b) < 0) kept[count++] = VertexBetween(std::min(a, b), std::max(a, b));
        }
        for (int i = 2; i < count; ++i)
            result.indices.insert(result.indices.end(), {kept[0], kept[i - 1], kept[i]});
    }

    /// The result's vertex where an edge crosses the plane; for an edge from a vertex to itself, that vertex.
    std::uint32_t VertexBetween(std::uint32_t a, std::uint32_t b) {
        const auto [found, isNew] =
            made.try_emplace({a, b}, static_cast<std::uint32_t>(result.vertices.size()));
        if (isNew) {
            const float t = a == b ? 0 : Height(a) / (Height(a) - Height(b));
            const Vertex& other = source.vertices[b];
            Vertex vertex = source.vertices[a];
            vertex.position = glm::mix(vertex.position, other.position, t);
            vertex.normal = glm::normalize(glm::mix(vertex.normal, other.normal, t));
            vertex.uvw = glm::mix(vertex.uvw, other.uvw, t);
            result.vertices.push_back(vertex);
            result.weights.push_back(source.weights[t < 0.5f ? a : b]);
        }
        return found->second;
    }

    const Model& source;
    Vec3 axis;
    float height;
    Model result;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> made;
};

/// What `Above` leaves: the rest, without faces that lie in the plane itself.
Model StrictlyBelow(const Model& model, float height, Vec3 axis) {
    return Slicer(model, -axis, -height, false).Take();
}

Model Recolored(Model model, Pigment color) {
    for (Vertex& vertex : model.vertices) vertex.color = Pack(color.color);
    return model;
}

}  // namespace

Model Model::Above(float height, Vec3 axis) const { return Slicer(*this, axis, height, true).Take(); }

Model Model::Banded(Pigment color, float from, float to, Vec3 axis) const {
    const Model upper = Above(from, axis);
    return StrictlyBelow(*this, from, axis) + Recolored(upper.Below(to, axis), color) +
           StrictlyBelow(upper, -to, -axis);
}

Model Model::Gored(Pigment color, int count) const {
    const auto side = [count](int boundary) {
        const float angle = 2 * kPi * static_cast<float>(boundary) / static_cast<float>(count);
        return Vec3(std::cos(angle), 0, -std::sin(angle));
    };
    Model result;
    for (int i = 0; i < count; ++i) {
        const Model gore = StrictlyBelow(Above(0, side(i)), 0, side(i + 1));
        result += i % 2 == 0 ? gore : Recolored(gore, color);
    }
    return result;
}

}  // namespace dustup
