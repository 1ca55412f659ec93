#pragma once

#include "engine/base/math.h"

namespace dustup {

class FollowCamera;
class GameObject;
class Scene;

struct ArenaView {
    float height = 16;     ///< Of the follow rig, above the player.
    float distance = 16;   ///< Behind the player.
    float pitch = 36;      ///< Degrees. Less than the line to the player leaves more room ahead than behind.
    float halfWidth = 13;  ///< Of the arena about x = 0. At its sides the view has turned inwards by `turn`.
    float turn = 9;
    bool home = true;               ///< Opens close on the player, until the round begins.
    Vec3 homeOffset{0, 8.2f, -15};  ///< Of that view, from the player.
};

/// The glow that `SceneGlowSettings` sets up for the scene, on the object of the camera that shows it.
void AddGlow(GameObject& camera);

/// The main camera with its glow, the follow rig, and the views of a throw and of the home overlay.
FollowCamera& AddCameras(Scene& scene, const ArenaView& view = {});

}  // namespace dustup
