#pragma once

#include "content/maps/kit/pieces.h"

/// The giant's belongings. Each stands on the origin with its front towards -z.
namespace dustup {

Model Boulder(Vec3 radii, std::uint64_t seed);
/// A crag about 26 wide, with a black mouth in it.
Model Cave();
/// Over a ring of stones, 5 across. The fire is not a part of it.
Model Cauldron();
Model CheeseStack();
/// A picked bone, 2.4 long.
Model OldBone();
Model Sheep();

/// A `Barrier` of split logs.
Model Paling(float length, int bays);

}  // namespace dustup
