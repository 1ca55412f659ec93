/*
 * Turns a finger's way from its starting point into a tilt; Press moves the stick there and Rest
 * puts it back.
 */
#include "engine/ui/controls/joystick.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace dustup {

Vec2 Joystick::Notched(Vec2 pull) {
    // A pull of 0.3 becomes 307 / 1024, about 0.2998.
    constexpr float kNotches = 1024;
    return glm::round(pull * kNotches) / kNotches;
}

float Joystick::RadiusInPixels() const { return radius * Canvas::PixelsPerUnit(); }

void Joystick::Constrain(Inherited& state) const {
    if (!held) state.alpha *= restingAlpha;
}

void Joystick::Press(const Finger& finger) {
    held = true;
    if (!base) return;
    restingPlace = base->AnchoredPosition();
    base->Owner().SetPosition({finger.position, 0});
}

void Joystick::Drag(const Finger& finger) {
    if (!held) return;
    const Vec2 pull = Notched((finger.position - finger.startPosition) / RadiusInPixels());
    // Only a pull longer than 1 is shortened: (3, 4) becomes (0.6, 0.8).
    const Vec2 limited = pull / std::max(glm::length(pull), 1.0f);
    tilt = glm::length(pull) > deadZone ? limited : Vec2(0);
    if (knob) knob->SetAnchoredPosition(limited * radius);
}

void Joystick::Rest() {
    // Without a press before it, restingPlace may be stale or never set.
    if (!held) return;
    held = false;
    tilt = {0, 0};
    if (base) base->SetAnchoredPosition(restingPlace);
    if (knob) knob->SetAnchoredPosition({0, 0});
}

}  // namespace dustup
