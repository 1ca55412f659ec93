/*
 * Finds a widget's rectangle on first use, and narrows the state handed down a canvas.
 */
#include "engine/ui/widget.h"

#include "engine/ui/drawing/painter.h"

namespace dustup {

RectTransform& Widget::Frame() const {
    if (!frame) frame = Owner().GetOrAdd<RectTransform>();
    return *frame;
}

void Graphic::Draw(Painter& painter) {
    if (color.a <= 0) return;
    painter.space.tint = painter.space.tint * color;
    // Stays set only if it was set before and this graphic does not keep its colour.
    painter.space.muted &= !keepsColor;
    Paint(painter);
}

void CanvasGroup::Constrain(Inherited& state) const {
    state.alpha *= alpha;
    // A group can only take permission away: true here does not undo a false from above.
    state.interactable &= interactable;
    state.touchable &= touchable;
}

void Mask::Constrain(Inherited& state) const { state.clip = state.clip.Intersection(Frame().ScreenArea()); }

}  // namespace dustup
