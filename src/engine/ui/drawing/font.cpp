/*
 * Reads glyphs with FreeType and turns them into distance fields. Load measures a glyph from its
 * outline at once, but leaves the field to a callback in the texture. That callback uses the bare
 * FT_Face, so it must not run after the font is gone.
 */
#include "engine/ui/drawing/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <vector>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace dustup {
namespace {

constexpr const char* kFaceFiles[] = {"fonts/display.otf", "fonts/fallback.ttf"};
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr float kUnitsPerPixel = 64;  // FreeType counts in 26.6 fixed point.

/// The whole pixels that the loaded glyph's field covers.
Rect FieldPixels(FT_GlyphSlot slot) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const Rect ink{glm::floor(Vec2(box.xMin, box.yMin) / kUnitsPerPixel),
                   glm::ceil(Vec2(box.xMax, box.yMax) / kUnitsPerPixel)};
    // A left edge at 1.4 pixels goes down to 1, and with the spread of 12 to -11.
    return ink.Inset(-Font::kFieldSpread);
}

Bitmap RenderField(FT_Face face, FT_UInt index, glm::ivec2 size) {
    Bitmap field = Bitmap::Blank(size);
    // A field made from the bitmap is clean where contours overlap; one made from the outline is not.
    if (FT_Load_Glyph(face, index, kLoadFlags | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return field;
    }

    const FT_Bitmap& source = face->glyph->bitmap;
    // The rendered bitmap may differ in size from the measured one, so only what they share is
    // copied.
    const glm::ivec2 shared = glm::min(size, glm::ivec2(source.width, source.rows));
    for (int y = 0; y < shared.y; ++y) {
        for (int x = 0; x < shared.x; ++x) field.At(x, y)[3] = source.buffer[y * source.pitch + x];
    }
    return field;
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> inOrder;
};

Font& Font::Main() {
    static Font font;
    return font;
}

Font::Font() : faces(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces->library);
    const FT_Int spread = kFieldSpread;
    // The bsdf module makes fields from bitmaps, and its spread has to match the margin in
    // FieldPixels.
    FT_Property_Set(faces->library, "bsdf", "spread", &spread);

    for (const char* file : kFaceFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, AssetPath(file).c_str(), 0, &face) != 0) {
            LogError("Cannot read the font {}", file);
            continue;
        }
        FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
        faces->inOrder.push_back(face);
    }
}

// This frees the faces too, as they belong to the library.
Font::~Font() { FT_Done_FreeType(faces->library); }

const Glyph& Font::Find(char32_t character) {
    const auto known = glyphs.find(character);
    // References stay good as the map grows, since unordered_map does not move its elements.
    return known != glyphs.end() ? known->second : glyphs.emplace(character, Load(character)).first->second;
}

void Font::PrepareAhead() {
    constexpr int kAtATime = 4;
    // At four a call, the 90 characters from ! to z take 23 calls.
    for (int i = 0; i < kAtATime && nextToPrepare <= 'z'; ++i) {
        if (const TexturePtr& field = Find(nextToPrepare++).field) field->Prepare();
    }
}

Glyph Font::Load(char32_t character) const {
    for (FT_Face face : faces->inOrder) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 means that the face lacks the character.
        if (index == 0 || FT_Load_Glyph(face, index, kLoadFlags) != 0) continue;

        Glyph glyph;
        // An advance of 2048 is 32 pixels, or 0.5 em.
        glyph.advance = static_cast<float>(face->glyph->advance.x) / kUnitsPerPixel / kFieldPixelsPerEm;
        if (face->glyph->outline.n_points == 0) return glyph;

        const Rect pixels = FieldPixels(face->glyph);
        const glm::ivec2 size = pixels.Size();
        glyph.box = {pixels.min / float{kFieldPixelsPerEm}, pixels.max / float{kFieldPixelsPerEm}};
        glyph.field =
            std::make_shared<Texture>(size, [face, index, size] { return RenderField(face, index, size); });
        return glyph;
    }
    // A question mark that no face has ends the recursion with an empty glyph.
    return character == '?' ? Glyph{} : Load('?');
}

}  // namespace dustup
