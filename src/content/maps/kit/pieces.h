#pragma once

#include <string>

#include "engine/base/bounds.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/scene/component.h"

/// What maps are put together from. Each piece is a new child of `parent`: `Arena::Set()` for what stands
/// still, or the object that it should ride on.
namespace dustup {

/// Where a piece stands in its parent's space.
struct Spot {
    Vec3 position = kZero;
    float yaw = 0;
};

GameObject& AddPiece(GameObject& parent, std::string name, Spot spot = {});

/// A model that bodies pass through.
GameObject& AddProp(GameObject& parent, const Model& model, Spot spot = {});

/// A model that bodies bump into and can stand on, as one box: `block`, or else the box round it.
GameObject& AddSolid(GameObject& parent, const Model& model, Spot spot = {});
GameObject& AddSolid(GameObject& parent, const Model& model, Spot spot, const Bounds& block);

/// A model that takes shadows and casts none, and has no collider: a floor's top and its markings.
GameObject& AddFlooring(GameObject& parent, const Model& model, Spot spot = {});

/// A model far from the fight, in the fog. It is the cheapest to draw.
GameObject& AddBackdrop(GameObject& parent, const Model& model, Spot spot = {});

/// A see-through model; see `Model::Faded`.
GameObject& AddVeil(GameObject& parent, const Model& model, Spot spot = {});

/// Unseen ground: a box, or a slab whose top is a convex outline in x and z at the spot's height.
GameObject& AddGround(GameObject& parent, const Bounds& block, Spot spot = {});
GameObject& AddGround(GameObject& parent, const Contour& outline, float depth, Spot spot = {});
/// Unseen ground of any convex shape: the hull of `corners`.
GameObject& AddGround(GameObject& parent, const std::vector<Vec3>& corners, Spot spot = {});

/// A box that kills whoever enters it, and takes loose weapons out of play.
GameObject& AddKillVolume(GameObject& parent, const Bounds& block);

/// Unseen walls along an outline in x and z, at which bots with `RaycastBoundaries` stop. Nothing else does.
void AddBotBoundary(GameObject& parent, const Contour& outline);

/// A rectangle in x and z, centred on the origin, with its corners cut off by `chamfer`.
Contour Rectangle(Vec2 size, float chamfer = 0);
/// Equal sides about the origin, anticlockwise from a corner that is `firstCorner` degrees from +x.
Contour RegularOutline(int sides, float radius, float firstCorner);

/// A solid that hangs `depth` below an outline in x and z.
Model Slab(const Contour& outline, float depth, float bevel = kAuto);

}  // namespace dustup
