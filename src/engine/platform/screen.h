#pragma once

#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace dustup {

/// How far a notch, a rounded corner or a home bar reaches in from each edge, in pixels.
struct SafeInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const SafeInsets&) const = default;
};

/// The surface that the game is drawn on. Screen positions are pixels from its bottom left corner, y up.
/// The size may change between any two frames.
class Screen : public Subsystem<Screen> {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    SafeInsets safeInsets;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    float Aspect() const { return Size().x / Size().y; }

    /// The corners of the area that nothing covers.
    Vec2 SafeMin() const { return {safeInsets.left, safeInsets.bottom}; }
    Vec2 SafeMax() const { return Size() - Vec2(safeInsets.right, safeInsets.top); }

    /// Turns fractions of the screen, measured from the top left as windows do, into a screen position.
    Vec2 FromTopLeftFraction(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * Size(); }

    void Resize(int newWidth, int newHeight) {
        width = glm::max(newWidth, 1);
        height = glm::max(newHeight, 1);
    }

private:
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

}  // namespace dustup
