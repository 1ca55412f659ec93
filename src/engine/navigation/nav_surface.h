#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace dustup {

class Scene;

/// The scene's walkable ground, baked from its solid colliders where they stand. A scene has at most one.
class NavSurface : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    /// Adds a surface that is baked as a slice of the scene's load, after the scene's function has run.
    static NavSurface& AddTo(Scene& scene, LayerMask layers);

    LayerMask layers;  ///< Of the floors, and of the obstacles on them.
    NavBakeSettings settings;

    /// Triggers, dynamic bodies and whatever is switched off are left out.
    void Bake();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Publish() const;

    std::unique_ptr<NavMesh> mesh;
};

}  // namespace dustup
