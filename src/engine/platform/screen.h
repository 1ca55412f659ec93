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
///
/// The game is composed for a portrait screen. A wider one shows it in a frame in its middle, as wide as the
/// height allows, and the backdrop fills the sides.
class Screen : public Subsystem<Screen> {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    /// Width over height of the widest frame: a tablet held upright.
    static constexpr float kWidestFrame = 3.f / 4;

    SafeInsets safeInsets;
    /// Pixels in a point, the unit in which a phone measures what a finger can hit. The window sets it; with
    /// no window, as in the playtest, a pixel is a point.
    float pixelsPerPoint = 1;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    /// The corners of the frame that the game is composed for, the whole screen or a portrait part of it.
    Vec2 FrameMin() const { return {(Size().x - FrameSize().x) / 2, 0}; }
    Vec2 FrameMax() const { return FrameMin() + FrameSize(); }
    Vec2 FrameSize() const { return {glm::min(Size().x, glm::floor(Size().y * kWidestFrame)), Size().y}; }
    float FrameAspect() const { return FrameSize().x / FrameSize().y; }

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
