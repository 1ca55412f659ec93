/*
 * Paints a sprite as one picture, as a sector, or in nine slices if it has a border. The border is
 * checked first, so such a sprite ignores `preserveAspect`, and a radial fill acts on it like a
 * horizontal one.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/drawing/painter.h"

namespace dustup {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 room = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(room.x, room.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Frame().SetSize(sprite->size * nativeScale);
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    return {{0, 0}, fillMethod == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1)};
}

void Image::Paint(Painter& painter) {
    if (!sprite || fillAmount <= 0) return;
    if (sprite->border != Vec4(0)) return PaintSlices(painter);

    const Rect box = preserveAspect ? FitInside(Area(), sprite->size) : Area();
    if (fillMethod == Fill::Radial) return painter.PictureSector(sprite->texture, box, Clamp01(fillAmount));

    const Rect part = FilledPart();
    // The same fractions cut the box and the texture, so a partial fill crops the picture instead
    // of squashing it.
    painter.Picture(sprite->texture, box.Width(), {box.min, box.At(part.max)}, part);
}

void Image::PaintSlices(Painter& painter) const {
    const Rect box{Area().min, Area().At(FilledPart().max)};
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // Borders of 20 and 20 in a box 30 wide shrink by 30 / 40 to 15 each, so the cuts meet instead
    // of crossing. The lower bound of 1 prevents a division by zero on an axis without borders.
    const Vec2 squeeze = glm::min(box.Size() / glm::max(low + high, 1.0f), 1.0f);

    const Vec2 cuts[] = {box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
    const Vec2 pieces[] = {Vec2(0), low / sprite->size, 1.0f - high / sprite->size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Picture(sprite->texture, sprite->size.x,
                            {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                            {{pieces[x].x, pieces[y].y}, {pieces[x + 1].x, pieces[y + 1].y}});
        }
    }
}

}  // namespace dustup
