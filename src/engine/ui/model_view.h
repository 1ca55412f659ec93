#pragma once

#include "engine/graphics/draw_hook.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/widget.h"

namespace dustup {

/// Shows the 3D models and particles below its object at this depth of the canvas, seen from -z without
/// perspective. They move, scale and are masked with it. A model's unit is a canvas unit, so scale it up.
class ModelView : public Widget, public ModelHost {
public:
    void Draw(Painter& painter) override { painter.Models(Owner()); }
};

}  // namespace dustup
