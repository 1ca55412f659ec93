/*
 * Paints a panel from back to front: shadow, lip, face, sprite, gloss and outline, with later
 * layers covering the edges of earlier ones. `Panel::Paint` first adapts a copy of the style to a
 * pressed or disabled button on the same object, and `PaintBox` then works from that copy, so the
 * panel's own style stays untouched.
 */
#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/drawing/painter.h"

namespace dustup {
namespace {

constexpr float kShadowAlpha = 0.22f;
constexpr Color kSheen{1, 1, 1, 0.2f};
constexpr float kSheenShare = 0.44f;   ///< Of the face's height.
constexpr float kSheenMargin = 0.18f;  ///< In corner radii.

// The glint is an arc inside the top left corner. Its lengths are in corner radii, unless they are limits.
constexpr float kGlintInset = 1.12f;
constexpr float kGlintRadius = 0.76f;
constexpr float kGlintWidth = 0.15f;
constexpr float kGlintFromDegrees = 104;
constexpr float kGlintToDegrees = 168;
constexpr float kGlintWhiteness = 0.8f;
// Takes over below a corner radius of 40, where 40 * 0.15 = 6.
constexpr float kThinnestGlint = 6;
constexpr float kSmallestGlintRadius = 20;

void PaintGloss(Painter& painter, const Rect& face, float radius, const Hue& hue) {
    // Corners can't be rounder than half the shorter side, and the margin and the glint below
    // scale with this radius.
    radius = std::min(radius, std::min(face.Width(), face.Height()) / 2);
    const float margin = radius * kSheenMargin;
    const float below = face.Height() * (1 - kSheenShare);
    painter.FillBox(face.Inset({margin, margin, margin * 0.7f, below}), radius - margin, kSheen);
    if (radius < kSmallestGlintRadius) return;

    const Vec2 corner = face.At({0, 1}) + Vec2(radius, -radius) * kGlintInset;
    painter.StrokeArc(corner, radius * kGlintRadius, kGlintFromDegrees, kGlintToDegrees,
                      std::max(radius * kGlintWidth, kThinnestGlint), Lerp(hue.top, kWhite, kGlintWhiteness));
}

void PaintBox(Painter& painter, const Rect& box, const PanelStyle& style, const Sprite* sprite) {
    if (style.shadow > 0) {
        painter.FillBox(box.Moved({0, -style.shadow}), style.radius,
                        style.outlineColor.WithAlpha(kShadowAlpha));
    }

    // The fills reach a pixel under the outline, so that no seam shows between them.
    const float inset = std::max(style.outline - painter.space.pixel, 0.0f);
    const Rect inside = box.Inset(inset);
    const Rect face = inside.Inset({.bottom = style.lip});
    const float radius = style.radius - inset;
    if (style.lip > 0) {
        // With a radius of 16 and a lip of 8 this is 40 high. Its upper corners start to round at
        // 24, just where the face's lower corners end, so the face hides them.
        const float height = std::min(inside.Height(), 2 * radius + style.lip);
        painter.FillBox({inside.min, {inside.max.x, inside.min.y + height}}, radius, style.hue.lip);
    }
    painter.FillBox(face, radius, {style.hue.top, style.hue.bottom});
    if (sprite) {
        const Vec2 room = face.Size() / sprite->size;
        // The larger ratio makes the picture cover the face: a 50 by 50 sprite on a 200 by 100
        // face becomes 200 by 200, and a quarter is cut off at the top and at the bottom.
        const Rect picture = Rect::Around(face.Center(), sprite->size * std::max(room.x, room.y));
        painter.PictureBox(sprite->texture, picture, face, radius);
    }
    if (style.gloss) PaintGloss(painter, face, radius, style.hue);
    painter.StrokeBox(box, style.radius, style.outline, style.outlineColor);
}

}  // namespace

void Panel::Paint(Painter& painter) {
    Rect box{Area().min, Area().At(FilledPart().max)};
    PanelStyle shown = style;

    const Button* button = Owner().Get<Button>();
    if (button && button->IsPressed()) {
        // All of the button has sunk by its travel; the foot stays where it was.
        box.min.y += button->travel;
        // The lip gives up what the box has lost at its bottom, so the face keeps its height as
        // long as the travel is no longer than the lip.
        shown.lip = std::max(style.lip - button->travel, 0.0f);
        shown.hue.top = style.hue.bottom;
        shown.shadow = 0;
        shown.gloss = false;
    } else if (button && !button->interactable && button->disabledHue) {
        shown.hue = *button->disabledHue;
        shown.gloss = false;
    }

    // A fill amount of 0 leaves nothing to paint, not even a shadow or an outline.
    if (!box.IsEmpty()) PaintBox(painter, box, shown, sprite.get());
}

}  // namespace dustup
