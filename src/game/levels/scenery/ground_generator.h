#pragma once

#include <array>

#include "game/core/singleton.h"

namespace dustup {

/// Whether each of a tile's six places has a pipe: left, right, bottomL, bottomR, topL, topR.
using PipeFlags = std::array<bool, 6>;

/// Lays its children out as a floor of tiles, row by row, and has their pipes put up.
class GroundGenerator : public Component {
public:
    int SizeX = 0;
    int SizeZ = 0;
    float space = 0;                 ///< Between two tiles.
    Ref<GameObject> CubePrefab;      ///< Its scale is the size of a tile.
    Ref<GameObject> GroundCollider;  ///< Ten units square at scale 1. It is stretched under all the tiles.

    void Generate();

    void OnStart() override;

private:
    /// From one tile to the next.
    Vec3 Pitch() const { return Flat(CubePrefab->LocalScale() + space); }

    Vec3 StartPos;
};

/// A tile, with the edges that have a pipe.
class GroundPart : public Component {
public:
    bool left = false;
    bool right = false;
    bool bottomL = false;
    bool bottomR = false;
    bool topL = false;
    bool topR = false;

    PipeFlags GetPipeData() const { return {left, right, bottomL, bottomR, topL, topR}; }
};

/// Makes the breakable pipes, as its own children.
class PipePlacer : public QuarnUtility::Singleton<PipePlacer> {
public:
    Prefab PipesBreakablePrefab;
    Vec3 left, right, bottomL, bottomR, topL, topR;  ///< In a tile's own space.

    void PlacePipe(const GameObject& tile, const PipeFlags& pipeData);
};

/// Marks where two pipes meet.
class PipeJoints : public Component {};

}  // namespace dustup
