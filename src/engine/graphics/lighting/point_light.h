#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace dustup {

/// A soft pool of light without shadows. The four nearest to the middle of the view count.
class PointLight : public Component {
public:
    Color color = Hex(0xFFB060);
    float intensity = 1;  ///< 1 is a gentle pool, 4 a blaze.
    float range = 8;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dustup
