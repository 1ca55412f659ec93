#pragma once

#include "engine/graphics/modelling/model.h"

/// What the road crew left behind. Each stands on the origin.
namespace dustup {

Model TrafficCone();
/// Its arm reaches towards -x.
Model Digger();
/// Striped boards on trestles, as a `Barrier`.
Model Trestles(float length, int bays);

}  // namespace dustup
