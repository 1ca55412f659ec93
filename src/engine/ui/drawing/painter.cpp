/*
 * Turns shapes, pictures and letters into triangles for the draw list. Use is called before the
 * corners are added, and indices count on from NextCorner. Plain shapes read the atlas's white
 * spot, so that they can share a batch with glyphs, and get smooth edges from a rim that fades to
 * nothing over one pixel. Boxes and arcs are traced into the shared path, which the next trace
 * overwrites, so it has to be used before that.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/drawing/font.h"

namespace dustup {
namespace {

constexpr float kMutedAmount = 0.75f;
constexpr float kCurveError = 0.12f;  ///< How far a curve's straight pieces may stray, in pixels.
constexpr float kLongestMitre = 3;

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Vec2 RightOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    return length > 0 ? Vec2(along.y, -along.x) / length : Vec2(0);
}

/// The step from a point of a line that moves both pieces that meet there one unit to their right.
Vec2 Mitre(std::span<const Vec2> points, std::size_t i, bool closed) {
    const std::size_t count = points.size();
    const Vec2 before = RightOf(points[(i + count - 1) % count], points[i]);
    const Vec2 after = RightOf(points[i], points[(i + 1) % count]);
    if (!closed && i == 0) return after;
    if (!closed && i == count - 1) return before;

    const Vec2 mean = (before + after) / 2.0f;
    // At a right angle the mean is 0.71 long and the step 1.41; the limit keeps it from growing
    // past 3 at a sharp corner.
    return mean / std::max(glm::dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
}

Vec2 PictureEffect(const Painter::Space& space) { return {0, space.muted ? kMutedAmount : 0}; }

// Adding 0.5 rounds: 0.5 becomes 128. The clamp also catches an EdgeLevel below 0, which a fatten
// above 0.1875 gives.
glm::u8vec4 Bytes(Vec4 fractions) { return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f; }

}  // namespace

void Painter::Fill(std::span<const Vec2> outline, const Brush& brush) {
    float foot = kInfinity;
    float top = -kInfinity;
    for (const Vec2& point : outline) {
        foot = std::min(foot, point.y);
        top = std::max(top, point.y);
    }
    Shade(outline,
          [&](Vec2 point) { return Lerp(brush.bottom, brush.top, InverseLerp(foot, top, point.y)); });
}

void Painter::FillFading(std::span<const Vec2> outline, Vec2 center, float radius, Color inner, Color outer) {
    Shade(outline,
          [&](Vec2 point) { return Lerp(inner, outer, Clamp01(glm::distance(point, center) / radius)); });
}

// Fans triangles out from the mean of the points, so the whole outline has to be visible from
// there, as it is in a convex shape.
template <class ColorAt>
void Painter::Shade(std::span<const Vec2> outline, const ColorAt& colorAt) {
    if (outline.size() < 3) return;
    Vec2 middle(0);
    for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());

    const Vec2 uv = atlas.White().uv.min;
    list.Use(*atlas.White().texture, space.clip);
    const std::uint32_t hub = list.NextCorner();
    AddCorner(middle, uv, colorAt(middle));

    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // This points outwards only when the outline runs counterclockwise, as TraceBox makes it.
        // The colour is full half a pixel inside the edge and gone half a pixel outside.
        const Vec2 feather = Mitre(outline, i, true) * (space.pixel / 2);
        const Color color = colorAt(outline[i]);
        AddCorner(outline[i] - feather, uv, color);
        AddCorner(outline[i] + feather, uv, color.WithAlpha(0));

        // Two corners per point follow the hub. With 5 points, point 2 starts at hub + 5, and
        // after point 4 comes hub + 1 again.
        const std::uint32_t here = hub + 1 + 2 * i;
        const std::uint32_t next = hub + 1 + 2 * ((i + 1) % count);
        list.AddTriangle(hub, here, next);
        JoinQuad(here, here + 1, next + 1, next);
    }
}

void Painter::Stroke(std::span<const Vec2> points, float width, Color color, bool closed) {
    if (points.size() < 2 || width <= 0) return;

    // With a pixel of 1, a width of 6 is solid to 2.5 and fades out at 3.5. A width of 0.5 has no
    // solid part and half the alpha, so a hairline gets fainter instead of thinner.
    const float solid = std::max(width - space.pixel, 0.0f) / 2;
    const float faded = solid + space.pixel;
    color.a *= std::min(width / space.pixel, 1.0f);

    const Vec2 uv = atlas.White().uv.min;
    list.Use(*atlas.White().texture, space.clip);
    const std::uint32_t first = list.NextCorner();

    const auto count = static_cast<std::uint32_t>(points.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 side = Mitre(points, i, closed);
        AddCorner(points[i] - side * faded, uv, color.WithAlpha(0));
        AddCorner(points[i] - side * solid, uv, color);
        AddCorner(points[i] + side * solid, uv, color);
        AddCorner(points[i] + side * faded, uv, color.WithAlpha(0));
        if (!closed && i == count - 1) break;

        const std::uint32_t here = first + 4 * i;
        const std::uint32_t next = first + 4 * ((i + 1) % count);
        // Three strips side by side: fade, solid, fade.
        for (std::uint32_t lane = 0; lane < 3; ++lane) {
            JoinQuad(here + lane, here + lane + 1, next + lane + 1, next + lane);
        }
    }
}

void Painter::FillBox(const Rect& box, float radius, const Brush& brush) {
    if (box.IsEmpty() || (brush.top.a <= 0 && brush.bottom.a <= 0)) return;
    TraceBox(box, radius);
    Fill(path, brush);
}

void Painter::StrokeBox(const Rect& box, float radius, float width, Color color) {
    // A stroke lies on both sides of its path, so the path moves in by half the width to keep the
    // outer edge on the box.
    const Rect middle = box.Inset(width / 2);
    if (middle.IsEmpty() || width <= 0) return;
    TraceBox(middle, radius - width / 2);
    Stroke(path, width, color, true);
}

void Painter::FillCircle(Vec2 center, float radius, const Brush& brush) {
    FillBox(Rect::Around(center, Vec2(2 * radius)), radius, brush);
}

void Painter::StrokeArc(Vec2 center, float radius, float from, float to, float width, Color color) {
    path.clear();
    TraceArc(center, radius, from, to);
    Stroke(path, width, color, false);
    // Round ends; they overwrite path, so the stroke comes first.
    FillCircle(center + Direction(from) * radius, width / 2, color);
    FillCircle(center + Direction(to) * radius, width / 2, color);
}

void Painter::Picture(const TexturePtr& texture, float width, const Rect& box, const Rect& piece) {
    if (box.IsEmpty()) return;
    // The width is that of the whole texture as shown, even when only a piece is drawn, since Find
    // picks its copy by it.
    const Atlas::Region region = atlas.Find(texture, width / space.pixel);
    list.Use(*region.texture, space.clip);
    AddQuad(box, {region.uv.At(piece.min), region.uv.At(piece.max)}, kWhite, PictureEffect(space));
}

void Painter::PictureBox(const TexturePtr& texture, const Rect& picture, const Rect& box, float radius) {
    if (box.IsEmpty()) return;
    const Atlas::Region region = atlas.Find(texture, picture.Width() / space.pixel);
    list.Use(*region.texture, space.clip);

    TraceBox(box, radius);
    const std::uint32_t first = list.NextCorner();
    for (const Vec2& point : path) {
        // The uv follows from the place in the picture, so a smaller box crops it without
        // squeezing it.
        AddCorner(point, region.uv.At((point - picture.min) / picture.Size()), kWhite, PictureEffect(space));
    }
    for (std::uint32_t i = 2; i < path.size(); ++i) list.AddTriangle(first, first + i - 1, first + i);
}

void Painter::PictureSector(const TexturePtr& texture, const Rect& box, float fraction) {
    const Atlas::Region region = atlas.Find(texture, box.Width() / space.pixel);
    list.Use(*region.texture, space.clip);
    const auto add = [&](Vec2 at) { AddCorner(box.At(at), region.uv.At(at), kWhite, PictureEffect(space)); };
    const auto addOnEdge = [&](float clockwise) {
        const Vec2 ray = Direction(90 - clockwise);
        // Stretches the ray to the edge of the unit square: at 45 degrees it ends at the corner
        // (1, 1).
        add(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    const std::uint32_t hub = list.NextCorner();
    add(Vec2(0.5f));
    addOnEdge(0);
    const float sweep = 360 * fraction;
    // Steps of 45 degrees stop at each corner of the box they pass. A fraction of 0.3 sweeps 108
    // degrees, in steps to 45, 90 and 108.
    for (std::uint32_t octant = 0; 45.0f * static_cast<float>(octant) < sweep; ++octant) {
        addOnEdge(std::min(45.0f * static_cast<float>(octant + 1), sweep));
        list.AddTriangle(hub, hub + 1 + octant, hub + 2 + octant);
    }
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, float size, float fatten, const Brush& brush) {
    if (!glyph.field) return;
    // Infinity rules out halving, so one copy of the field serves text of any size.
    const Atlas::Region region = atlas.Find(glyph.field, kInfinity);
    list.Use(*region.texture, space.clip);

    // The blend runs from the baseline to the top of the capitals, whatever this glyph's own height.
    const auto colorAt = [&](float y) {
        return Lerp(brush.bottom, brush.top, Clamp01(y / Font::kCapHeight));
    };
    AddQuad({pen + glyph.box.min * size, pen + glyph.box.max * size}, region.uv,
            {colorAt(glyph.box.max.y), colorAt(glyph.box.min.y)}, {Font::EdgeLevel(fatten), 0});
}

void Painter::TraceArc(Vec2 center, float radius, float from, float to) {
    // The lower limit keeps the argument of acos at 0 or above, also for a radius of 0. A radius
    // of 48 pixels gives steps of 0.141 radians, so 12 for a quarter turn.
    const float pixels = std::max(radius / space.pixel, kCurveError);
    const float longestStep = 2 * std::acos(1 - kCurveError / pixels);
    const float steps = std::clamp(std::ceil(Radians(std::abs(to - from)) / longestStep), 1.0f, 96.0f);

    const Vec2 turn = Direction((to - from) / steps);
    Vec2 spoke = Direction(from) * radius;
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const Vec2 point = center + spoke;
        // With radius 0 a corner's points coincide and one is kept; Mitre would get no direction
        // from a repeated one.
        if (path.empty() || glm::distance(path.back(), point) > space.pixel * kCurveError)
            path.push_back(point);
        spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
    }
}

void Painter::TraceBox(const Rect& box, float radius) {
    // A radius of 999 on a box of 200 by 80 becomes 40, and the negative one that StrokeBox can
    // pass becomes 0.
    radius = std::clamp(radius, 0.0f, std::min(box.Width(), box.Height()) / 2);
    const Rect hubs = box.Inset(radius);
    path.clear();
    TraceArc(hubs.max, radius, 0, 90);
    TraceArc(hubs.At({0, 1}), radius, 90, 180);
    TraceArc(hubs.min, radius, 180, 270);
    TraceArc(hubs.At({1, 0}), radius, 270, 360);
    // A closed outline must not repeat its first point, as a full circle's trace would.
    if (glm::distance(path.back(), path.front()) <= space.pixel * kCurveError) path.pop_back();
}

void Painter::AddCorner(Vec2 point, Vec2 uv, Color color, Vec2 effect) {
    list.Add({.position = space.toWorld * Vec4(point, 0, 1),
              .uv = uv,
              .color = Bytes((color * space.tint).Rgba()),
              .effect = Bytes({effect, 0, 0})});
}

void Painter::AddQuad(const Rect& box, const Rect& uv, const Brush& brush, Vec2 effect) {
    const std::uint32_t first = list.NextCorner();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        AddCorner(box.At(corner), uv.At(corner), corner.y > 0 ? brush.top : brush.bottom, effect);
    }
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void Painter::JoinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    list.AddTriangle(a, b, c);
    list.AddTriangle(a, c, d);
}

}  // namespace dustup
