#pragma once

#include <initializer_list>

#include "content/maps/kit/pieces.h"
#include "engine/graphics/material.h"

namespace dustup {

inline constexpr int kCloudShapes = 3;

/// A heap of puffs about 4.5 wide, flat side down. Show it with `CloudMaterial`.
Model Cloud(int shape);

/// A backdrop that stays white through the fog.
const MaterialPtr& CloudMaterial();

/// Clouds that stand still, each a position and a scale.
void AddClouds(GameObject& parent, std::initializer_list<Vec4> clouds);

/// A wall of huge clouds round the far side of the map, which hides where the ground ends.
void AddCloudBank(GameObject& parent, float radius, float height);

/// Clouds that start at the given positions and scales, and drift on the wind for ever, fading out and in
/// again.
void AddDriftingClouds(Scene& scene, Vec3 wind, std::initializer_list<Vec4> clouds);

}  // namespace dustup
