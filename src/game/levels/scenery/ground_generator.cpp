/*
 * Centres a grid of tiles on its parent object and puts up their pipes. OnStart sizes the floor
 * and its collider, then Generate walks the children row by row and hands each tile's flags to
 * PipePlacer, which spawns a pipe for each flag that is set.
 */
#include "game/levels/scenery/ground_generator.h"

#include "game/core/round/level_manager.h"

namespace dustup {
namespace {

constexpr float kColliderSize = 10;
constexpr int kMapWithPlacedTiles = 3;

/// The first two places, left and right, run the other way.
constexpr size_t kSidePipes = 2;

}  // namespace

void GroundGenerator::OnStart() {
    const Vec3 floorSize = Pitch() * Vec3(SizeX, 0, SizeZ);
    // Four tiles of size 2 without gaps make a floor of 8, so the first centre is (2 - 8) / 2 = -3
    // and the rest are at -1, 1 and 3.
    StartPos = (Flat(CubePrefab->LocalScale()) - floorSize) / 2.f;
    GroundCollider->SetLocalScale(WithY(floorSize / kColliderSize, 1));
    Generate();
}

void GroundGenerator::Generate() {
    const bool movesTiles = LevelManager::Instance().Level != kMapWithPlacedTiles;
    for (int row = 0; row < SizeZ; ++row) {
        for (int column = 0; column < SizeX; ++column) {
            // There must be at least `SizeX * SizeZ` children.
            GameObject& tile = Owner().Child(row * SizeX + column);
            // On the map with placed tiles they stay where they are, but still get their pipes.
            if (movesTiles) tile.SetLocalPosition(StartPos + Pitch() * Vec3(column, 0, row));
            PipePlacer::Instance().PlacePipe(tile, tile.Require<GroundPart>().GetPipeData());
        }
    }
}

void PipePlacer::PlacePipe(const GameObject& tile, const PipeFlags& pipeData) {
    const std::array localPipePositions{left, right, bottomL, bottomR, topL, topR};
    for (size_t place = 0; place < pipeData.size(); ++place) {
        if (!pipeData[place]) continue;

        const Vec3 position = tile.WorldTransform().ToWorld(localPipePositions[place]);
        const Quat rotation = place < kSidePipes ? Euler(0, 90, 0) : kNoRotation;
        // The place is given in the tile's space but the pipe is the placer's child, so it goes
        // through world space.
        Owner().SpawnChild(PipesBreakablePrefab, {Owner().WorldTransform().ToLocal(position), rotation});
    }
}

}  // namespace dustup
