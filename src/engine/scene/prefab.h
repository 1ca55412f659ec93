#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace dustup {

class GameObject;

/// How to make an object: a function that is handed it bare, already placed and asleep, and builds it out.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Where a new object goes, in its parent's space.
struct Placement {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    bool active = true;
};

}  // namespace dustup
