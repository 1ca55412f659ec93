#pragma once

#include <vector>

#include "content/maps/kit/pieces.h"
#include "engine/scene/scene.h"
#include "game/levels/vehicles/scroller.h"

/// Scenery that streams past a vehicle, which itself stays at the origin.
namespace dustup {

/// Gives a scroller its two pieces. Each runs from its origin along +z, at the height `level`.
void SetUpScroller(Scroller& scroller, float speed, float level);

template <class Pool>
Scroller& AddScroller(Scene& scene, float speed, float level) {
    Scroller& scroller = scene.Add<Pool>();
    SetUpScroller(scroller, speed, level);
    return scroller;
}

/// Fills both pieces with `count` backdrop tiles each, taking the variants in turn. A tile is centred on its
/// origin. Those out of sight are not drawn, so a tile should be a small share of a piece.
void LayTiles(const Scroller& scroller, int count, const std::vector<Model>& variants);

/// A box of that section along the whole of a piece, with its top at the piece's level.
Bounds AlongPiece(const Scroller& scroller, float width, float depth);

}  // namespace dustup
