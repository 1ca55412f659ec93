#pragma once

#include "engine/ui/layout/rect.h"

namespace dustup {

/// Where a rectangle sits in its parent. Anchors and the pivot are fractions, from the bottom left.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offset{0};    ///< Of the pivot from the anchors, y up.
    Vec2 size{0};      ///< Added to the span between the anchors.
    Vec2 pivot{0.5f};  ///< The point that the object's position, rotation and scale refer to.

    /// `offset` leads from that spot of the parent to the rectangle's centre.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
    static Place Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
    static Place Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
    static Place Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
    static Place Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
    static Place Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
    static Place TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
    static Place TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
    static Place BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
    static Place BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }

    /// In the middle, or wherever a layout group puts it.
    static Place Sized(float width, float height) { return Center({0, 0}, {width, height}); }

    /// All of the parent but the insets.
    static Place Fill(const Insets& insets = {}) {
        const Rect margin = Rect{}.Inset(insets);
        return {{0, 0}, {1, 1}, margin.Center(), margin.Size()};
    }

    /// As wide as the parent, along its top or bottom edge.
    static Place TopStrip(float height) { return {{0, 1}, {1, 1}, {0, 0}, {0, height}, {0.5f, 1}}; }
};

}  // namespace dustup
