/*
 * Composes a picture of a map without its fighters. It builds the map, switches off the fighters'
 * root objects, and places a camera by the diagonal of the floor.
 */
#include "content/maps/map_preview.h"

#include "engine/base/random.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/brain/brain_finder.h"

namespace dustup {
namespace {

const Quat kGaze = Euler(33, -16, 0);
constexpr float kFieldOfView = 52;
constexpr float kDistance = 0.95f;  ///< In diagonals of the map's floor.
constexpr float kLookAhead = 0.1f;  ///< Likewise; it brings the backdrop in.

void ComposePreview(Scene& scene, int map) {
    // Whether a picture is ever drawn must not change the game.
    const Random dice = GameRandom();
    World::Get().DefinitionOf(map).build(scene);
    GameRandom() = dice;

    // Stands in when no root has a `LevelManager`, so that the camera still gets a distance above
    // zero.
    Bounds floor = Bounds::Around(kZero, kOne);
    for (int i = 0; i < scene.RootCount(); ++i) {
        GameObject& root = scene.RootAt(i);
        if (root.tag == BrainFinder::CHAR_ROOT) root.SetActive(false);
        if (const LevelManager* level = root.Get<LevelManager>()) floor = level->areaRenderer->WorldBounds();
    }
    // With a flat floor of 30 by 40 the diagonal is 50: the camera looks at a point 5 beyond the
    // middle from 47.5 away.
    const Vec3 offset = (kForward * kLookAhead + kGaze * kBack * kDistance) * Length(floor.Size());
    scene.Create("Preview camera", floor.Center() + offset, kGaze).Add<Camera>().fieldOfView = kFieldOfView;
}

}  // namespace

// Nothing is kept here between calls. `map` is captured by value because the picture is taken
// later.
SpritePtr MapPreview(int map, glm::ivec2 size) {
    return Sprite::Photo(World::Get().DefinitionOf(map).name, size,
                         [map](Scene& scene) { ComposePreview(scene, map); });
}

}  // namespace dustup
