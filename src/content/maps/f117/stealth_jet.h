#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// An arrowhead of flat facets, its nose towards the camera and its back at y = 0, without its engines.
void AddStealthJet(GameObject& set);

/// Another of the flight, for the backdrop.
Model Wingman();

}  // namespace dustup
