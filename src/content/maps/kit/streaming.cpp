/*
 * Sets up two equal pieces of scenery end to end, so that one can leap ahead while the other is in
 * view. `SetUpScroller` has to run before `LayTiles`, which hangs its tiles on the pieces made
 * there.
 */
#include "content/maps/kit/streaming.h"

#include "engine/graphics/drawables/mesh_renderer.h"

namespace dustup {
namespace {

/// A piece leaps ahead only once all of it is this far behind the camera.
constexpr float kOutOfSight = 40;
constexpr float kStart = -90;

}  // namespace

void SetUpScroller(Scroller& scroller, float speed, float level) {
    const Vec3 start(0, level, kStart);
    scroller.speed = speed;
    scroller.validDistanceToCamera = -kOutOfSight;
    scroller.Bridge_A = AddPiece(scroller.Owner(), "Piece A", {start});
    scroller.Bridge_B = AddPiece(scroller.Owner(), "Piece B", {start + scroller.BRIDGE_OFFSET});
}

void LayTiles(const Scroller& scroller, int count, const std::vector<Model>& variants) {
    std::vector<MeshPtr> meshes;
    meshes.reserve(variants.size());
    for (const Model& variant : variants) meshes.push_back(variant.ToMesh());

    // Tiles sit at the middle of their share: four on a piece 100 long stand at 12.5, 37.5, 62.5
    // and 87.5. `variants` must not be empty, as its size is the divisor below. Both pieces start
    // again with the first variant.
    const Vec3 step = scroller.BRIDGE_OFFSET / static_cast<float>(count);
    for (GameObject* piece : {scroller.Bridge_A, scroller.Bridge_B}) {
        for (int tile = 0; tile < count; ++tile) {
            AddPiece(*piece, "Tile", {step * (tile + 0.5f)})
                .Add<MeshRenderer>(meshes[tile % meshes.size()], Material::Shared(Shading::Backdrop));
        }
    }
}

Bounds AlongPiece(const Scroller& scroller, float width, float depth) {
    return {{-width / 2, -depth, 0}, {width / 2, 0, scroller.BRIDGE_OFFSET.z}};
}

}  // namespace dustup
