#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Spins in the plane of the screen.
class LoadingCircle : public Component {
public:
    float speed = 0;  ///< Degrees a second of game time.

    void Update() override { Owner().Rotate(kForward, speed * Time::Delta()); }
};

/// Starts shrunk to nothing, for an animation to grow it back to `PreviewScale`.
class StagePreview : public Component {
public:
    Vec3 PreviewScale = kOne;

    void OnCreate() override {
        PreviewScale = Owner().LocalScale();
        Owner().SetLocalScale(kZero);
    }
};

/// Marks a scene that only leads on to the next one.
class ChangeSceneToLoading : public Component {};

}  // namespace dustup
