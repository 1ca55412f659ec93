#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kCabinHalfWidth = 5.2f;  ///< Of the flat of its back, which is at y = 0.
inline constexpr float kWingHeight = -2.4f;
inline constexpr Color kLivery = Hex(0xFF6257);

/// A plump airliner with its nose towards -z, without its engines.
void AddAirliner(GameObject& parent);

}  // namespace dustup
