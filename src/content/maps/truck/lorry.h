#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr Vec2 kTrailerRoof{8.8f, 19};
inline constexpr float kRoadLevel = -7.4f;

/// What a lorry advertises, in paint and on its roof.
enum class Cargo { Oranges, Melons, Milk };

/// A lorry under way along +z. `parent`'s origin is the middle of the trailer's roof, which is solid.
void AddLorry(GameObject& parent, Cargo cargo);

}  // namespace dustup
