#pragma once

#include <vector>

#include "content/fighters/fighter_skeleton.h"
#include "engine/graphics/modelling/model.h"

namespace dustup {

/// The few bodies that all skins share.
enum class BodyBuild { Regular, Stout, Brute, Female, Half };

/// The layers of a skin's paint.
enum SkinLayer { kClothesLayer = 1, kFaceLayer, kEyeLayer, kStrapLayer, kMuzzleLayer, kHatLayer, kCapeLayer };

// Bodies are modelled with the arms lowered, which keeps the shoulders round in a fight.
inline constexpr float kArmDroop = 25;
inline constexpr Vec3 kHeadCenter{0, 3.23f, 0.06f};
inline constexpr float kWaistHeight = 1.5f;

/// The point on the right arm's axis at a distance from the shoulder: the elbow is at 0.58, the wrist
/// at 1.12.
Vec3 AlongArm(float distance);

/// How far the belt's strap reaches forwards from the fighter's axis.
float WaistDepth(BodyBuild build);

/// A bare body in its belt's strap, weighted to the fighter's bones and ready for paint. Made at first use.
const Model& BodyModel(BodyBuild build);

/// For each bone, from a body model's space to the space of that bone's object.
std::vector<Mat4> BodyBindPoses();

}  // namespace dustup
