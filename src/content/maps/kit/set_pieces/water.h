#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

struct WaterPlan {
    float height = -4;
    Vec2 size{360, 360};
    Color color = Hex(0x35B8F0);
    Color ripples = Hex(0xD2F4FF);
};

/// A rippling sea centred under `parent`, which splashes, and drowns whoever sinks into it.
GameObject& AddWater(GameObject& parent, const WaterPlan& plan = {});

/// A trigger under a liquid's surface that splashes when a fighter goes in.
GameObject& AddSplashes(GameObject& surface, Vec2 size, Color liquid);

}  // namespace dustup
