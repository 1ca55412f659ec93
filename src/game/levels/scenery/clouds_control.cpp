/*
 * Collects the shapes that the clouds may take, then gives each cloud the wind's direction and
 * switches it on.
 */
#include "game/levels/scenery/clouds_control.h"

#include <algorithm>

#include "engine/graphics/drawables/mesh_renderer.h"
#include "game/levels/scenery/env_cloud.h"

namespace dustup {

void CloudsControl::OnCreate() {
    Owner().ForEachInChildren<MeshRenderer>([this](const MeshRenderer& renderer) {
        // A mesh shared by several clouds is listed once, so it gets no extra weight in their
        // random pick.
        if (std::count(CloudsMeshes.begin(), CloudsMeshes.end(), renderer.mesh) == 0) {
            CloudsMeshes.push_back(renderer.mesh);
        }
    });

    clouds = Owner().GetAllInChildren<EnvCloud>();
    for (EnvCloud* cloud : clouds) {
        cloud->moveDir = MoveDir;
        // EnvCloud::OnStart does nothing without this mark.
        cloud->original = true;
        cloud->SetEnabled(true);
    }
}

}  // namespace dustup
