#pragma once

#include "engine/ui/widget.h"

namespace dustup {

/// The root of a flat screen, which covers the screen's frame. It is always at least 1080 x 1920 of its own
/// units large, and longer in one direction when the frame has another shape. World space below it is screen
/// pixels. Canvases do not nest.
class Canvas : public Widget {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    /// Higher lies on top; among equals, the one that appeared last. Below 0 it lies behind the 3D scene.
    int sortingOrder = 0;

    static float PixelsPerUnit();

    void FitScreen();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps its rectangle, a direct child of a canvas, clear of the screen's notch and home bar.
class SafeArea : public Widget {
public:
    float maxWidth = 0;  ///< Above 0, a wider screen gets a column of this width in its middle.

    void Layout() override;
};

}  // namespace dustup
