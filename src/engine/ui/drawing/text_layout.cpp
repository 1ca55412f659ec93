/*
 * Turns a text into glyph pointers and splits them into lines, which are index ranges into that
 * one array. Advances and line widths stay in ems until they are multiplied by the size, so a new
 * size needs new breaks but no new glyph lookups. Sizes are tried from the requested one
 * downwards; if even the smallest does not fit, lines are dropped and trimmed at that size.
 */
#include "engine/ui/drawing/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/drawing/font.h"
#include "engine/ui/utf8.h"

namespace dustup {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kNoLimit = std::numeric_limits<float>::max();
// Breaking divides the box by the size and fitting multiplies the width by it, so without slack a
// rounding error could reject a line that just fits.
constexpr float kRoundingSlack = 0.01f;
constexpr char32_t kDots = U'…';

float Limit(float side) { return side > 0 ? side + kRoundingSlack : kNoLimit; }

}  // namespace

void TextLayout::Build(std::string_view text, const Request& request) {
    characters.clear();
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        characters.push_back({code, &Font::Main().Find(code < ' ' ? ' ' : code)});
    }

    const Vec2 box(Limit(request.box.x), Limit(request.box.y));
    // From 40 with a smallest size of 38 this tries 40, 38.4 and then 38: the clamp gives the
    // limit itself a turn.
    for (size = request.size;; size = std::max(size * kShrinkStep, request.smallestSize)) {
        BreakLines(request.wrap ? box.x / size : kNoLimit);
        if (Fits(box)) return;
        if (size <= request.smallestSize) break;
    }
    CutShort(box);
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest * size;
}

float TextLayout::Height() const {
    return (static_cast<float>(lines.size() - 1) * kLineSpacing + Font::kCapHeight) * size;
}

void TextLayout::BreakLines(float limit) {
    lines.clear();
    std::size_t first = 0;
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == ' ') lastSpace = i;
        width += characters[i].glyph->advance;
        // Without a space after the line's first character there is nowhere to break, so a long
        // word runs past the limit and is left to shrinking or the dots.
        if (code != '\n' && (width <= limit || lastSpace <= first)) continue;

        // Goes back to the space, which belongs to neither line; the characters after it are
        // measured again for the next one.
        if (code != '\n') i = lastSpace;
        AddLine(first, i);
        first = i + 1;
        width = 0;
    }
    AddLine(first, characters.size());
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    Line line{first, end};
    for (std::size_t i = first; i < end; ++i) line.width += characters[i].glyph->advance;
    lines.push_back(line);
}

bool TextLayout::Fits(Vec2 box) const { return Width() <= box.x && Height() <= box.y; }

void TextLayout::CutShort(Vec2 box) {
    const float limit = box.x / size;
    const std::size_t lineCount = lines.size();
    while (lines.size() > 1 && Height() > box.y) lines.pop_back();
    if (lines.size() < lineCount) EndWithDots(lines.back(), limit);

    for (Line& line : lines) {
        if (line.width > limit) EndWithDots(line, limit);
    }
}

void TextLayout::EndWithDots(Line& line, float limit) {
    // The dots take the place of a character that is cut off, or of the break that ended the line.
    const Glyph& dots = Font::Main().Find(kDots);
    while (line.end > line.first && line.width + dots.advance > limit) {
        line.width -= characters[--line.end].glyph->advance;
    }
    // A line that reaches the end of the text has lost nothing and has no slot to overwrite.
    if (line.end == characters.size() || dots.advance > limit) return;
    characters[line.end++].glyph = &dots;
    line.width += dots.advance;
}

}  // namespace dustup
