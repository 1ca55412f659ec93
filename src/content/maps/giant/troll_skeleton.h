#pragma once

#include <array>

#include "engine/base/math.h"

/// The giant's bones. At rest it faces +z with its arms straight out, and no bone is turned.
namespace dustup::troll {

enum Bone : int {
    kHips,
    kChest,
    kHead,
    kJaw,
    kRightArm,
    kRightForearm,
    kRightHand,
    kLeftArm,
    kLeftForearm,
    kLeftHand,
    kRightThigh,
    kRightShin,
    kLeftThigh,
    kLeftShin,
    kBoneCount
};

struct BoneRest {
    int parent;  ///< Negative for none.
    Vec3 joint;  ///< From between the soles.
};

inline constexpr std::array<BoneRest, kBoneCount> kBones = {{
    {-1, {0, 2.8f, 0}},
    {kHips, {0, 3.4f, 0}},
    {kChest, {0, 6.6f, 0.3f}},
    {kHead, {0, 7.2f, 0.3f}},
    {kChest, {2.2f, 6, 0}},
    {kRightArm, {3.8f, 6, 0}},
    {kRightForearm, {5.3f, 6, 0}},
    {kChest, {-2.2f, 6, 0}},
    {kLeftArm, {-3.8f, 6, 0}},
    {kLeftForearm, {-5.3f, 6, 0}},
    {kHips, {1.1f, 2.7f, 0}},
    {kRightThigh, {1.2f, 1.4f, 0}},
    {kHips, {-1.1f, 2.7f, 0}},
    {kLeftThigh, {-1.2f, 1.4f, 0}},
}};

/// The club points along +z from the middle of the right fist.
inline constexpr Vec3 kGrip{5.85f, 6, 0};
inline constexpr float kClubLength = 4.4f;

}  // namespace dustup::troll
