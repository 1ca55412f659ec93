/*
 * Holds a box as two corners, with emptiness as an inverted infinite range. That way the first
 * included point replaces both corners, and an empty box overlaps nothing, without a special case.
 */
#pragma once

#include "engine/base/math.h"

namespace dustup {

/// An axis-aligned box. A new one is empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.y <= other.max.y && other.min.y <= max.y &&
               min.x <= other.max.x && other.min.x <= max.x;
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    /// The smallest box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // The centre of an empty box would be infinity minus infinity, which is not a number.
        if (IsEmpty()) return {};
        // Absolute axes add up how far each side reaches: size (2, 4, 1) turned 90 degrees about z
        // becomes (4, 2, 1).
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

}  // namespace dustup
