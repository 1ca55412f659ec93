#pragma once

#include "content/maps/kit/pieces.h"

/// What the tenants keep on their roof. Each stands on the origin with its front towards -z.
namespace dustup {

/// 5.6 across, 6 deep and 5 to the eaves.
Model Penthouse();
/// 4.4 across and 9 high.
Model WaterTower();
/// 1.8 across and 3.4 high.
Model LemonTree();
/// 2.6 across.
Model RubbishSacks();
/// 1.6 by 3.4.
Model DeckChair(Pigment canvas);
/// Sits 1.5 high.
Model Cat();

/// A rope between two posts, with washing that swings. `parent` has to stand still at the origin.
void AddWashingLine(GameObject& parent, Spot middle, float length);

}  // namespace dustup
