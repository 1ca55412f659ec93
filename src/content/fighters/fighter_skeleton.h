#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace dustup {

/// The fighter's bones, parents first. Left is -x.
enum class Bone {
    Pelvis,
    LeftThigh,
    LeftCalf,
    LeftFoot,
    RightThigh,
    RightCalf,
    RightFoot,
    Spine,
    LeftUpperArm,
    LeftForearm,
    LeftFist,
    Head,
    RightUpperArm,
    RightForearm,
    RightFist,
};

inline constexpr int kBoneCount = 15;
inline constexpr float kFighterHeight = 4;

constexpr int IndexOf(Bone bone) { return static_cast<int>(bone); }

/// A bone in the bind pose: a T facing +z with the soles on y = 0. The bone's object sits at `center`,
/// unrotated.
struct BoneBind {
    std::string_view name;
    Bone parent;  ///< The pelvis names itself.
    Vec3 joint;   ///< Where it hinges on its parent.
    Vec3 center;
    float radius;
};

/// Indexed by `Bone`. Male, female and half bodies all share it.
inline const std::array<BoneBind, kBoneCount> kFighterBones = {{
    {"Pelvis", Bone::Pelvis, {0, 1.46f, 0}, {0, 1.56f, 0}, 0.74f},
    {"LeftThigh", Bone::Pelvis, {-0.38f, 1.24f, 0}, {-0.38f, 0.99f, 0}, 0.33f},
    {"LeftCalf", Bone::LeftThigh, {-0.38f, 0.74f, 0}, {-0.38f, 0.54f, 0}, 0.28f},
    {"LeftFoot", Bone::LeftCalf, {-0.38f, 0.26f, 0}, {-0.38f, 0.25f, 0.15f}, 0.25f},
    {"RightThigh", Bone::Pelvis, {0.38f, 1.24f, 0}, {0.38f, 0.99f, 0}, 0.33f},
    {"RightCalf", Bone::RightThigh, {0.38f, 0.74f, 0}, {0.38f, 0.54f, 0}, 0.28f},
    {"RightFoot", Bone::RightCalf, {0.38f, 0.26f, 0}, {0.38f, 0.25f, 0.15f}, 0.25f},
    {"Spine", Bone::Pelvis, {0, 1.78f, 0}, {0, 2.1f, 0}, 0.58f},
    {"LeftUpperArm", Bone::Spine, {-0.68f, 2.26f, 0}, {-0.97f, 2.26f, 0}, 0.26f},
    {"LeftForearm", Bone::LeftUpperArm, {-1.26f, 2.26f, 0}, {-1.53f, 2.26f, 0}, 0.23f},
    {"LeftFist", Bone::LeftForearm, {-1.8f, 2.26f, 0}, {-2.08f, 2.26f, 0}, 0.42f},
    {"Head", Bone::Spine, {0, 2.6f, 0}, {0, 3.23f, 0.06f}, 0.77f},
    {"RightUpperArm", Bone::Spine, {0.68f, 2.26f, 0}, {0.97f, 2.26f, 0}, 0.26f},
    {"RightForearm", Bone::RightUpperArm, {1.26f, 2.26f, 0}, {1.53f, 2.26f, 0}, 0.23f},
    {"RightFist", Bone::RightForearm, {1.8f, 2.26f, 0}, {2.08f, 2.26f, 0}, 0.42f},
}};

/// The bar of the belt's carry handle, from the pelvis's centre.
inline const Vec3 kHandleBar{0, 0, -1.3f};

inline const BoneBind& BindOf(Bone bone) { return kFighterBones[static_cast<size_t>(bone)]; }

}  // namespace dustup
