#pragma once

#include "engine/graphics/drawables/drawable.h"

namespace dustup {

/// A lit, outlined cord through points in the world: a rope, a cable. Its colour is its "_Color".
class LineRenderer : public Drawable {
public:
    explicit LineRenderer(float width = 0.2f);

    Vec3 Position(std::size_t index) const { return points[index]; }
    /// Lengthens the line if `index` is beyond its end.
    void SetPosition(std::size_t index, Vec3 position);

    Mat4 Placement() const override { return Mat4(1); }

private:
    void Rebuild();

    float width;
    std::vector<Vec3> points;
    std::shared_ptr<Mesh> cord = std::make_shared<Mesh>();
};

}  // namespace dustup
