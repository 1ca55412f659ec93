#pragma once

#include "game/core/singleton.h"

namespace dustup {

class GravityControl : public QuarnUtility::Singleton<GravityControl> {
public:
    /// What a fighter can land on after a boosted jump.
    LayerMask groundLayerMask;
};

}  // namespace dustup
