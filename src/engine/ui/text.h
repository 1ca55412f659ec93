#pragma once

#include <string>
#include <string_view>

#include "engine/ui/drawing/text_layout.h"
#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace dustup {

/// UTF-8 text, centred from top to bottom in its rectangle, and never larger than it. Any bytes are safe.
class Text : public Graphic {
public:
    TextStyle style;
    /// Above 0, the rectangle is as wide as the text, up to this. For text in a row.
    float hugWidth = 0;

    const std::string& String() const { return text; }
    void SetText(std::string_view value);
    void SetNumber(long long number);

    /// The text as it is shown.
    const TextLayout& Lines();

    void Layout() override;

protected:
    void Paint(Painter& painter) override;

private:
    void PaintLetters(Painter& painter, Vec2 offset, float fatten, Color top, Color bottom) const;

    std::string text;
    TextLayout layout;
    TextLayout::Request laidOutFor;
    bool changed = true;
};

/// Text that stands in the 3D scene, in its object's x-y plane, read from the -z side. Sizes are world units.
class WorldText : public Text {
public:
    bool alwaysOnTop = false;  ///< Nothing in the scene hides it.

    WorldText() { style.size = 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dustup
