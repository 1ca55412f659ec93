#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/texture.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/layout/rect.h"

namespace dustup {

struct Glyph;

/// One colour, or two that blend from the top of a shape to its bottom.
struct Brush {
    Color top;
    Color bottom;

    constexpr Brush(Color flat) : top(flat), bottom(flat) {}
    constexpr Brush(Color top, Color bottom) : top(top), bottom(bottom) {}
};

/// Turns shapes, pictures and glyphs into triangles. Edges are feathered over one screen pixel, so shapes are
/// crisp at any size. Angles are degrees, anticlockwise from the right.
class Painter {
public:
    /// Where and how the next shapes are painted.
    struct Space {
        Mat4 toWorld{1};
        float pixel = 1;  ///< The size of a screen pixel in local units.
        Rect clip;        ///< In screen pixels.
        Color tint;
        bool muted = false;  ///< Pictures lose most of their colour.
    };

    Space space;

    Painter(DrawList& list, Atlas& atlas) : list(list), atlas(atlas) {}

    /// `outline` runs anticlockwise, and all of it can be seen from its middle.
    void Fill(std::span<const Vec2> outline, const Brush& brush);
    /// The colour goes from `inner` at `center` to `outer` at `radius` from it.
    void FillFading(std::span<const Vec2> outline, Vec2 center, float radius, Color inner, Color outer);
    void Stroke(std::span<const Vec2> points, float width, Color color, bool closed);

    void FillBox(const Rect& box, float radius, const Brush& brush);
    /// The line lies inside the box.
    void StrokeBox(const Rect& box, float radius, float width, Color color);
    void FillCircle(Vec2 center, float radius, const Brush& brush);
    /// With round ends.
    void StrokeArc(Vec2 center, float radius, float from, float to, float width, Color color);

    /// Paints the part `piece` (fractions, from the bottom left) of a picture that is `width` wide as a
    /// whole.
    void Picture(const TexturePtr& texture, float width, const Rect& box, const Rect& piece);
    /// Paints a picture cut to a rounded box. The cut is not feathered: put an outline over it.
    void PictureBox(const TexturePtr& texture, const Rect& picture, const Rect& box, float radius);
    /// Paints `fraction` of a picture, clockwise from twelve o'clock.
    void PictureSector(const TexturePtr& texture, const Rect& box, float fraction);
    /// `fatten` is in ems.
    void Letter(const Glyph& glyph, Vec2 pen, float size, float fatten, const Brush& brush);
    /// Draws the 3D models and particles at and below `root`, over what has been painted so far.
    void Models(GameObject& root) { list.AddModels(root, space.clip); }

private:
    template <class ColorAt>
    void Shade(std::span<const Vec2> outline, const ColorAt& colorAt);
    void TraceArc(Vec2 center, float radius, float from, float to);
    void TraceBox(const Rect& box, float radius);
    void AddCorner(Vec2 point, Vec2 uv, Color color, Vec2 effect = {});
    void AddQuad(const Rect& box, const Rect& uv, const Brush& brush, Vec2 effect);
    void JoinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    DrawList& list;
    Atlas& atlas;
    std::vector<Vec2> path;
};

}  // namespace dustup
