/*
 * Turns a finger's press, drag and release into events, and hands a pressed or muted look down to
 * its content.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/ui.h"

namespace dustup {

void Button::Constrain(Inherited& state) const {
    if (IsPressed()) state.sink += travel * Owner().WorldTransform().scale.y;
    state.muted = !interactable && disabledHue;
}

void Button::Press(const Finger& /*finger*/) {
    pressed = true;
    onPress.Raise();
}

void Button::Drag(const Finger& finger) { pressed = Ui::Get().ControlAt(finger.position) == this; }

void Button::Release(const Finger& /*finger*/, bool onTarget) {
    pressed = false;
    onRelease.Raise();
    // After a click at 10.0 with a cooldown of 0.3, a release at 10.2 raises no onClick.
    if (!onTarget || Time::Now(Timebase::Real) < readyAt) return;

    readyAt = Time::Now(Timebase::Real) + cooldown;
    onClick.Raise();
}

}  // namespace dustup
