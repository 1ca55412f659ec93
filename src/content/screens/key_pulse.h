#pragma once

#include "game/presentation/effects/key_vfx.h"

namespace dustup {

/// For a slot of the lucky keys, or the box around them. The rules switch it on.
inline void AddKeyPulse(GameObject& object, float scale) {
    auto& pulse = object.Add<KeyVfx>();
    pulse.scale = Vec3(scale);
    pulse.SetEnabled(false);
}

}  // namespace dustup
