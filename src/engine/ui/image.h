#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/widget.h"

namespace dustup {

/// Shows a sprite, or nothing without one. A sprite with a border is drawn in nine slices.
class Image : public Graphic {
public:
    enum class Fill {
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise from twelve o'clock.
    };

    SpritePtr sprite;
    bool preserveAspect = true;
    Fill fillMethod = Fill::Horizontal;
    float fillAmount = 1;  ///< The share that is shown, 0 to 1.
    /// Canvas units for each unit of a sprite's own size, for `SetNativeSize`.
    float nativeScale = 1;

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

protected:
    void Paint(Painter& painter) override;

    /// What a straight fill leaves, in fractions of the rectangle.
    Rect FilledPart() const;

private:
    void PaintSlices(Painter& painter) const;
};

}  // namespace dustup
