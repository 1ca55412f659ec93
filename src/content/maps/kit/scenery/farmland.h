#pragma once

#include <vector>

#include "content/maps/kit/pieces.h"

namespace dustup {

struct FarmlandPlan {
    std::vector<Color> crops;
    Color lanes;
    float field = 22;   ///< The side of one.
    float reach = 140;  ///< Ahead. The land widens with the view.
    float treeHeight = 5;
    std::uint64_t seed = 3;
};

/// A patchwork of furrowed fields, hedges and copses at y = 0, as a backdrop that is seen from high above.
Model Farmland(const FarmlandPlan& plan);

}  // namespace dustup
