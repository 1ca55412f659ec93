#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// Harmless flames that always burn, also behind the home screen.
void AddFlames(GameObject& parent, Vec3 position, float radius);

/// An iron basket of fire on a post, 2.6 high.
void AddBrazier(GameObject& parent, Vec3 position);

}  // namespace dustup
