#pragma once

#include "engine/base/math.h"

namespace dustup {

/// Distances from the four sides of a rectangle, inwards.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at fractions of the width and height, from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + fraction * Size(); }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Inset(float inset) const { return {min + inset, max - inset}; }
    Rect Inset(const Insets& by) const {
        return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace dustup
