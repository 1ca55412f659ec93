#pragma once

#include "engine/graphics/modelling/model.h"

/// What the road crew left behind. Each stands on the origin.
namespace dustup {

Model TrafficCone();
/// A stack of three, which lie along z.
Model DrainPipes();
/// Its arm reaches towards -x.
Model Digger();
/// Striped boards on trestles, as a `Barrier`.
Model Trestles(float length, int bays);

}  // namespace dustup
