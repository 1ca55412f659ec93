#pragma once

#include "engine/graphics/modelling/model.h"

/// Freight. Each stands on the origin.
namespace dustup {

/// Its doors face -z.
Model CargoContainer(Pigment color, Vec3 size = {3, 2.8f, 6});
/// A cube of planks with battens.
Model CargoCrate(float size = 2);
/// 1.5 across and 1.9 high.
Model OilDrum(Pigment color, Pigment band);

}  // namespace dustup
