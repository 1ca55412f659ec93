#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kCabinHalfWidth = 5;  ///< Of the flat of its back, which is at y = 0.
inline constexpr float kWingHeight = -2.4f;

/// A plump airliner with its nose towards -z, without its engines.
void AddAirliner(GameObject& parent);

}  // namespace dustup
