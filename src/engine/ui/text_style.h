#pragma once

#include <optional>

#include "engine/base/color.h"

namespace dustup {

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 48;  ///< The em, in canvas units.
    Color color;
    std::optional<Color> lowerColor;  ///< The letters blend to this towards their feet.
    float outline = 0;                ///< In ems, up to 0.15. It also hangs a little below the letters.
    Color outlineColor = kBlack;
    Color mutedColor{0.5f, 0.5f, 0.5f, 1};  ///< Used, with no outline, on a button that cannot be pressed.
    Align align = Align::Center;
    bool wrap = false;
    float shrinkTo = 0.55f;  ///< The share of its size below which a long text is cut instead.

    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle In(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
};

}  // namespace dustup
