#pragma once

#include <initializer_list>

#include "content/maps/kit/pieces.h"

namespace dustup {

/// An arch across the deck at `z`, with a rope from it to each of these fighters' character objects.
void AddTethers(GameObject& set, float z, std::initializer_list<GameObject*> fighters);

}  // namespace dustup
