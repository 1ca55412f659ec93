#pragma once

#include "engine/base/bounds.h"
#include "engine/base/math.h"

namespace dustup {

/// A point of view for one pass of drawing.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};  ///< For a parallel projection, a point far back along the line of sight.
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    glm::ivec2 size{1};  ///< Of the whole target, in pixels.
    float outlineScale = 1;

    /// False only for a box that is certainly out of sight.
    bool Sees(const Bounds& box) const;
};

}  // namespace dustup
