#pragma once

#include "content/skins/costume.h"

/// The pieces that several costumes wear.
namespace dustup::costumes {

using Eyes = Features::Eyes;
using Gaze = Features::Gaze;
using Mouth = Features::Mouth;

// Hats stand on the origin, for `Worn`.

/// Sets a hat on the head, tipped back from the eyes and cocked to one side.
Model Worn(const Model& hat, float tip = 14, float cock = 0);
Model Skullcap(float height = 0.55f);
/// A positive `curl` turns its sides up.
Model Brim(float radius, float curl = 0);
Model Peak(float length = 0.5f);
Model Headband(float height = 0.17f);
Model PeakedCap(Pigment crown, Pigment band, Pigment peak);
/// Looking along +z from the front of a hat.
Model Goggles(Pigment frame, Pigment glass);

// These are in the head's space.

Model Curls(Pigment color, float radius, const std::vector<Vec3>& rightSide);
Model Plaits(Pigment color, Pigment ties);
Model Ponytail(Pigment color);
Model LongHair(Pigment color);
Model Moustache(Pigment color, float curl = 0.1f);
Model Beard(Pigment color, float length = 0.42f);
Model Brows(Pigment color, float slope = 0.1f);
Model Sunglasses(Pigment frame, Pigment glass);
Model Horns(const std::vector<Vec3>& rightPath, float radius, Pigment color = kBoneWhite);
Model Tusks(float length = 0.3f);
Model PointedEars(Pigment color, Pigment inside, float length, float lean);
/// Spikes over the top of the head, from the brow to the nape.
Model Crest(int count, float height, float radius = 0.19f);

// These are in the body's space.

Model Scarf(Pigment color);
Model Cape(Pigment color, Pigment lining, float hem = 1.15f);
Model Skirt(float radius, float hem);
/// A ring of points hanging from the neck.
Model Ruff(int count);
/// A pair of flat wings from the outline of the right one, rooted between the shoulders.
Model Wings(const Model& right);
Model BatWing(float span, Pigment web, Pigment bones);

// Loose things

Model Spike(float radius, float height);
Model Leaf(float length);
Model Flower(Pigment petals, Pigment heart, float radius);
Model StarBadge(Pigment color, float radius);
Model SquareBuckle(Pigment color);
Model RoundBuckle(Pigment color, Pigment gem, float radius = 0.22f);

}  // namespace dustup::costumes
