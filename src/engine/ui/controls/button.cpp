#include "engine/ui/controls/button.h"

namespace dustup {

void Button::Constrain(Inherited& state) const {
    if (IsPressed()) state.sink += travel * Owner().WorldTransform().scale.y;
    state.muted = !interactable && disabledHue;
}

Rect Button::TouchArea() const { return Rect::Around(Area().Center(), glm::max(Area().Size(), kFingertip)); }

void Button::Press(const Finger& /*finger*/) {
    pressed = true;
    onPress.Raise();
}

void Button::Drag(const Finger& finger) {
    pressed = TouchArea().Contains(Frame().ScreenToLocal(finger.position));
}

void Button::Release(const Finger& /*finger*/, bool onTarget) {
    pressed = false;
    onRelease.Raise();
    if (!onTarget || Time::Now(Timebase::Real) < readyAt) return;

    readyAt = Time::Now(Timebase::Real) + cooldown;
    onClick.Raise();
}

}  // namespace dustup
