/*
 * Takes one picture of each map and keeps it for later calls. The map is built in the picture's
 * scene and warmed up, and then a camera is placed by the width of its fighting area.
 */
#include "content/maps/map_pictures.h"

#include "content/scenes/scene_list.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/core/flow/maps.h"
#include "game/core/round/level_manager.h"

namespace dustup {
namespace {

constexpr glm::ivec2 kPictureSize{640, 640};

/// Where the camera stands, in widths of the fighting area from its middle.
constexpr Vec3 kViewpoint{0.3f, 0.95f, -1.15f};
constexpr float kFieldOfView = 50;
constexpr float kUsualWidth = 24;

// The mean of both sides, but at least 24: an area of 30 by 20 counts as 25, one of 20 by 20 as
// 24.
float AreaWidth(const Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (const auto* level = scene.RootAt(i).Get<LevelManager>()) {
            const Vec3 size = level->areaRenderer->WorldBounds().Size();
            return std::max((size.x + size.z) / 2, kUsualWidth);
        }
    }
    return kUsualWidth;
}

void ComposeMap(Scene& scene, int map) {
    // Whether a picture is ever drawn must not change the game.
    const Random dice = GameRandom();
    ListScenes({})[map].build(scene);
    scene.FinishWarmingUp();
    GameRandom() = dice;

    // Both position and gaze take the area's middle to be the world's origin.
    auto& camera = scene.Create("Photographer", kViewpoint * AreaWidth(scene), LookRotation(-kViewpoint)).Add<Camera>();
    camera.fieldOfView = kFieldOfView;
}

}  // namespace

SpritePtr MapPicture(int map) {
    static std::array<SpritePtr, kMapCount> pictures;
    // Maps count from 1. `at` throws for a number outside the range.
    SpritePtr& picture = pictures.at(map - 1);
    if (!picture) picture = Sprite::Photo(std::string(MapName(map)), kPictureSize, [map](Scene& scene) { ComposeMap(scene, map); });
    return picture;
}

}  // namespace dustup
