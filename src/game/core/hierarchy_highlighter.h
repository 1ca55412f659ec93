/*
 * Holds colours and font styles for an object's entry in a tree listing; the constructor sets the
 * normal look, and the inactive look starts from fixed defaults.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace dustup {

/// Marks an object for tools that list a scene's tree. It does nothing in the game.
class HierarchyHighlighter : public Component {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    static constexpr Color DEFAULT_BACKGROUND_COLOR{0.76f, 0.76f, 0.76f, 1};
    static constexpr Color DEFAULT_BACKGROUND_COLOR_INACTIVE{0.306f, 0.396f, 0.612f, 1};
    static constexpr Color DEFAULT_TEXT_COLOR = kBlack;

    // The background comes first here, but the text colour is declared first below. Both are a
    // Color, so swapped arguments would still compile.
    explicit HierarchyHighlighter(Color background = DEFAULT_BACKGROUND_COLOR,
                                  Color text = DEFAULT_TEXT_COLOR, FontStyle style = FontStyle::Normal)
        : Text_Color(text), Background_Color(background), TextStyle(style) {}

    Color Text_Color;
    Color Background_Color;
    FontStyle TextStyle;

    // The constructor takes no values for the inactive look, so these fields are changed on the
    // object itself.
    bool Custom_Inactive_Colors = false;
    Color Text_Color_Inactive = DEFAULT_TEXT_COLOR;
    Color Background_Color_Inactive = DEFAULT_BACKGROUND_COLOR_INACTIVE;
    FontStyle TextStyle_Inactive = FontStyle::Normal;
};

}  // namespace dustup
