/*
 * Tests a box against the six clip planes held in the view-projection matrix.
 */
#include "engine/graphics/cameras/view.h"

namespace dustup {

bool View::Sees(const Bounds& box) const {
    const Mat4 rows = glm::transpose(viewProjection);
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Size() / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The second dot product is the box's reach along the plane's normal, so a negative
            // sum puts even the nearest corner outside.
            const Vec4 plane = rows[3] + side * rows[axis];
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0) return false;
        }
    }
    return true;
}

}  // namespace dustup
