/*
 * Shows a string by laying it out on demand and painting the result letter by letter. The setters
 * only store the text and mark it as changed; `Lines` rebuilds the layout when the text, the box
 * or the style's sizes differ from the last build, and both `Layout` and `Paint` go through it.
 * `PaintLetters` reads the cached layout directly, so `Lines` has to run before it.
 */
#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/ui/drawing/font.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/ui.h"

namespace dustup {
namespace {

constexpr float kOutlineDrop = 0.55f;  ///< As a share of the outline's width.

float Leaning(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

}  // namespace

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    changed = true;
}

void Text::SetNumber(long long number) {
    const fmt::format_int digits(number);
    SetText({digits.data(), digits.size()});
}

const TextLayout& Text::Lines() {
    // A hugging text is laid out within `hugWidth`, not its own width: `Layout` sets that width
    // from the result, so a text once narrow could not grow again.
    const Vec2 box(hugWidth > 0 ? hugWidth : Area().Width(), Area().Height());
    const TextLayout::Request request{box, style.size, style.size * style.shrinkTo, style.wrap};
    if (changed || request != laidOutFor) layout.Build(text, request);
    laidOutFor = request;
    changed = false;
    return layout;
}

void Text::Layout() {
    if (hugWidth > 0) Frame().SetSize({Lines().Width(), Frame().Size().y});
}

void Text::Paint(Painter& painter) {
    const float size = Lines().Size();
    if (painter.space.muted) return PaintLetters(painter, {0, 0}, 0, style.mutedColor, style.mutedColor);

    if (style.outline > 0) {
        // With an outline of 0.1 em at size 48, the lower copy hangs 0.1 * 0.55 * 48 = 2.64 units
        // down.
        const Vec2 drop(0, -style.outline * kOutlineDrop * size);
        PaintLetters(painter, drop, style.outline, style.outlineColor, style.outlineColor);
        PaintLetters(painter, {0, 0}, style.outline, style.outlineColor, style.outlineColor);
    }
    PaintLetters(painter, {0, 0}, 0, style.color, style.lowerColor.value_or(style.color));
}

void Text::PaintLetters(Painter& painter, Vec2 offset, float fatten, Color top, Color bottom) const {
    const Rect area = Area().Moved(offset);
    const float size = layout.Size();
    // The first baseline sits one cap height under the top of the centred block.
    float baseline = area.Center().y + layout.Height() / 2 - Font::kCapHeight * size;

    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen(area.min.x + (area.Width() - line.width * size) * Leaning(style.align), baseline);
        for (std::size_t i = line.first; i < line.end; ++i) {
            painter.Letter(layout.GlyphAt(i), pen, size, fatten, {top, bottom});
            pen.x += layout.GlyphAt(i).advance * size;
        }
        baseline -= TextLayout::kLineSpacing * size;
    }
}

void WorldText::OnEnable() { Ui::Get().Add(*this); }

void WorldText::OnDisable() { Ui::Get().Remove(*this); }

}  // namespace dustup
