#pragma once

#include "game/core/persistent_manager.h"

namespace dustup {

class Scene;

/// Sets the glow and the gravity of each scene with a `Glow` that is loaded after its start.
class SceneGlowSettings : public PersistentManager<SceneGlowSettings> {
public:
    Vec3 defaultGravity{0, -9.81f, 0};

    void OnStart() override;

private:
    void OnSceneLoaded(Scene& scene);
};

/// Marks the camera whose glow is set up for it.
class GlowSetup : public Component {};

}  // namespace dustup
