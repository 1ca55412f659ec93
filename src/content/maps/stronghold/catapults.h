#pragma once

#include "content/maps/kit/arena.h"
#include "game/levels/attackers/drop_area.h"

namespace dustup {

/// A siege engine that shoots towards -z, for show.
void AddCatapult(Arena& arena, Spot spot);

/// The fireballs that come down on `area` from beyond the far side.
void AddBombardment(Arena& arena, const DropArea& area);

}  // namespace dustup
