#pragma once

#include "engine/graphics/cameras/camera.h"

namespace dustup {

/// Keeps its object parallel to the screen.
class LookAtCamera : public Component {
public:
    void Update() override {
        if (const Camera* camera = Camera::Main())
            Owner().SetRotation(LookRotation(camera->Owner().Forward()));
    }
};

}  // namespace dustup
