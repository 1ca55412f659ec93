/*
 * Puts an indexed `AiBaloon` and a cylinder trigger on one new object, so that the space over a
 * platform can be told apart.
 */
#include "content/maps/kit/platform_volume.h"

#include "content/layers.h"
#include "engine/physics/colliders.h"
#include "game/fighters/tactics/balloon_tactic.h"

namespace dustup {

AiBaloon& AddPlatformVolume(GameObject& parent, int index, Vec3 center, float radius) {
    constexpr float kHeight = 4;
    GameObject& volume = AddPiece(parent, "Platform volume", {center});
    volume.SetLayer(kAiAreaDataLayer);
    // Raised by half its height, so it spans from the platform's top to 4 above.
    volume.Add<CylinderCollider>(radius, kHeight, kUp * (kHeight / 2)).isTrigger = true;

    auto& platform = volume.Add<AiBaloon>();
    platform.index = index;
    return platform;
}

}  // namespace dustup
