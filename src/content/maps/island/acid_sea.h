#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

inline constexpr Color kAcidColor = Hex(0x7CF02A);

struct AcidTide {
    float from = -1;  ///< Heights.
    float to = 0;
    float delay = 0;  ///< Seconds.
    float duration = 30;
};

/// A bubbling sea that rises once. Whatever is added under the result rises with it.
GameObject& AddAcidSea(Arena& arena, const AcidTide& tide);

/// Gives the fighters, by their character objects, a countdown for wading and a half body for when it runs
/// out.
void ExposeToAcid(Arena& arena, GameObject& player, GameObject& firstBot, GameObject& secondBot);

}  // namespace dustup
