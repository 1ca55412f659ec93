#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/texture.h"
#include "engine/ui/layout/rect.h"

namespace dustup {

/// One character's shape. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Rect box;  ///< What `field` covers.
    TexturePtr
        field;  ///< The distance to the edge as alpha, 0.5 on it; made when first drawn. Null for a space.
};

/// The game's typeface, with a fallback for the scripts it lacks. Glyphs stay sharp at any size.
class Font {
public:
    static constexpr float kCapHeight = 0.73f;
    static constexpr int kFieldPixelsPerEm = 64;
    /// How many pixels a field reaches out from the edge. An outline must stay within it.
    static constexpr int kFieldSpread = 12;

    static Font& Main();
    ~Font();

    /// A character that no face has is a question mark. The glyph lives as long as the font.
    const Glyph& Find(char32_t character);

    /// Makes the fields of a few more plain characters, so that no screen has to make dozens in its first
    /// frame.
    void PrepareAhead();

    /// The level at which to cut a field to make its glyph `ems` fatter all round.
    static float EdgeLevel(float ems) { return 0.5f - ems * kFieldPixelsPerEm / (2 * kFieldSpread); }

private:
    struct Faces;

    Font();
    Glyph Load(char32_t character) const;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    char32_t nextToPrepare = '!';
};

}  // namespace dustup
