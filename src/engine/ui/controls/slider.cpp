/*
 * Sets a value from 0 to 1 by a finger's place across the width, and Layout shows it on the fill
 * and handle.
 */
#include "engine/ui/controls/slider.h"

namespace dustup {

void Slider::Layout() {
    if (fill) fill->fillAmount = value;
    if (handle) handle->Owner().SetLocalPosition({Area().At({Clamp01(value), 0.5f}), 0});
}

void Slider::Drag(const Finger& finger) {
    const float touched = Clamp01((Frame().ScreenToLocal(finger.position).x - Area().min.x) / Area().Width());
    if (touched == value) return;
    value = touched;
    onChange.Raise(value);
}

}  // namespace dustup
