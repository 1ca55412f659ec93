#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Scene;

/// Sets the glow and the gravity of each scene with a `Glow` that is loaded after its start. It belongs on an
/// object that outlives scenes.
class SceneGlowSettings : public Component {
public:
    Vec3 defaultGravity{0, -9.81f, 0};

    void OnStart() override;

private:
    void OnSceneLoaded(Scene& scene);
};

/// Marks the camera whose glow is set up for it.
class GlowSetup : public Component {};

}  // namespace dustup
