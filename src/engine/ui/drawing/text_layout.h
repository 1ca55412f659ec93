#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace dustup {

struct Glyph;

/// A text broken into lines that fit a box: first made smaller, and if that is not enough, cut short with
/// dots.
class TextLayout {
public:
    static constexpr float kLineSpacing = 1.2f;  ///< In ems.

    struct Request {
        Vec2 box{0};  ///< A side of 0 sets no limit.
        float size = 0;
        float smallestSize = 0;
        bool wrap = false;

        bool operator==(const Request&) const = default;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;  ///< In ems.
    };

    void Build(std::string_view text, const Request& request);

    /// The em size that fits.
    float Size() const { return size; }
    float Width() const;
    /// From the top of the first line's capitals to the last baseline.
    float Height() const;

    std::span<const Line> Lines() const { return lines; }
    const Glyph& GlyphAt(std::size_t index) const { return *characters[index].glyph; }

private:
    struct Character {
        char32_t code;
        const Glyph* glyph;
    };

    void BreakLines(float limit);
    void AddLine(std::size_t first, std::size_t end);
    bool Fits(Vec2 box) const;
    void CutShort(Vec2 box);
    void EndWithDots(Line& line, float limit);

    std::vector<Character> characters;
    std::vector<Line> lines;
    float size = 0;
};

}  // namespace dustup
