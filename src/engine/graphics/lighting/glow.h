#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// While it is enabled on the camera's object, materials with `bloom` wear a halo.
class Glow : public Component {
public:
    enum class Quality { Low, High };

    Quality quality = Quality::High;
    float bloomScattering = 4;  ///< How far a halo spreads.
    float bloomIntensity = 3;
};

}  // namespace dustup
