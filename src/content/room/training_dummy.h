#pragma once

#include "engine/base/math.h"

namespace dustup {

class Scene;

/// A stuffed sparring partner on a spring, facing -z.
void AddTrainingDummy(Scene& scene, Vec3 position);

}  // namespace dustup
