#pragma once

#include <vector>

#include "engine/graphics/modelling/curves.h"
#include "engine/graphics/modelling/model.h"

/// The solids that models are made of. They are white, their edges are softened so that outlines never split,
/// and they are divided as finely as their size needs (see `Detail`): make them at the size at which they are
/// seen.
namespace dustup {

/// For a bevel or a number of sides: whatever suits the size.
inline constexpr int kAuto = -1;

// Centred on the origin

/// 44 triangles with a small rounding, more with a large one. Rounding 0 gives 12, and is for unoutlined
/// things.
Model Box(Vec3 size, float rounding = kAuto);
Model Ball(float radius, int sides = kAuto);
Model Ball(Vec3 radii, int sides = kAuto);
/// Upright. Bevel 0 halves the triangles, and is for unoutlined things.
Model Cylinder(float radius, float height, float bevel = kAuto, int sides = kAuto);
/// Lying flat. `thickness` is the radius of its section.
Model Torus(float radius, float thickness);
/// An outline in x and y, of either winding and not crossing itself, given a depth along z.
Model Extrude(const Contour& outline, float depth, float bevel = kAuto);

// Standing on the origin

/// Half a ball, closed underneath.
Model Dome(float radius, int sides = kAuto);
Model Dome(Vec3 radii, int sides = kAuto);
/// With a `topRadius`, a tapering cylinder.
Model Cone(float radius, float height, float topRadius = 0, int sides = kAuto);
/// Turns a profile of (radius, height) points about y. Run it up the outside, from radius 0 to radius 0 for a
/// closed solid. Sharp corners are bevelled and gentle ones shade smoothly; pass it through `Spline` for a
/// vase.
Model Lathe(const Contour& profile, float bevel = kAuto, int sides = kAuto);

// Between points

/// A round-ended rod between the centres of its ends.
Model Capsule(Vec3 from, Vec3 to, float radius);
Model Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
/// A round-ended tube that curves smoothly through the knots: horns, tails, hoses.
Model Tube(const std::vector<Vec3>& knots, float radius);
Model Tube(const std::vector<Vec3>& knots, float startRadius, float endRadius);
/// A tube of straight runs with elbows at the corners: rails, frames, plumbing.
Model Pipe(const std::vector<Vec3>& corners, float radius);
/// A box of square section from one point to another: struts and girders.
Model Beam(Vec3 from, Vec3 to, float thickness, float rounding = kAuto);

// Flat, facing up and without an outline: floors and their markings

Model Plate(float width, float depth);
Model Disc(float radius);
/// Angles run from +z towards +x, like a yaw.
Model Ring(float innerRadius, float outerRadius, float from = 0, float to = 360);
/// An outline in x and z.
Model Patch(const Contour& outline);

}  // namespace dustup
