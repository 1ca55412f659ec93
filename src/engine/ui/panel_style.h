#pragma once

#include "engine/base/color.h"

namespace dustup {

/// The three tones of a raised surface.
struct Hue {
    Color top;
    Color bottom;
    Color lip;

    static constexpr Hue Flat(Color color) { return {color, color, color}; }
};

/// The look of a `Panel`, in canvas units. Everything but the shadow lies inside the rectangle.
struct PanelStyle {
    Hue hue;
    float radius = 0;  ///< More than half the shorter side gives a pill or a disc.
    float outline = 0;
    Color outlineColor = kBlack;
    float lip = 0;     ///< The darker edge under the face.
    float shadow = 0;  ///< How far a faint copy shows below it.
    bool gloss = false;

    constexpr PanelStyle In(Hue other) const {
        PanelStyle style = *this;
        style.hue = other;
        return style;
    }
};

}  // namespace dustup
