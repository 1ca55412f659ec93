#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"

namespace dustup {

/// A value from 0 at its left edge to 1 at its right.
class Slider : public Control {
public:
    float value = 0;
    Ref<Image> fill;            ///< Optional.
    Ref<RectTransform> handle;  ///< Optional; a direct child.
    Event<float> onChange;      ///< Raised when a finger moves it.

    void Layout() override;
    void Press(const Finger& finger) override { Drag(finger); }
    void Drag(const Finger& finger) override;
};

}  // namespace dustup
