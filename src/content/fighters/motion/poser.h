#pragma once

#include <array>

#include "content/fighters/fighter_skeleton.h"
#include "engine/animation/skeleton.h"

namespace dustup {

/// One side of the body.
struct BodySide {
    float sign;  ///< Of x.
    Bone thigh, calf, foot;
    Bone upperArm, forearm, fist;

    /// A point written for the right side, on this one.
    Vec3 Mirror(Vec3 point) const { return {point.x * sign, point.y, point.z}; }
};

inline constexpr BodySide kLeftSide{-1,
                                    Bone::LeftThigh,
                                    Bone::LeftCalf,
                                    Bone::LeftFoot,
                                    Bone::LeftUpperArm,
                                    Bone::LeftForearm,
                                    Bone::LeftFist};
inline constexpr BodySide kRightSide{1,
                                     Bone::RightThigh,
                                     Bone::RightCalf,
                                     Bone::RightFoot,
                                     Bone::RightUpperArm,
                                     Bone::RightForearm,
                                     Bone::RightFist};
inline constexpr std::array<BodySide, 2> kBothSides{kLeftSide, kRightSide};

const Skeleton& FighterSkeleton();

/// Poses a fighter the way an animator would talk about it. Angles are degrees, and a positive pitch bows
/// forward. Points are in the fighter's own space, from between its soles. Pose the trunk before placing
/// hands and feet.
class Poser {
public:
    explicit Poser(Pose& pose) : pose(pose) {}

    Poser& Hips(Vec3 offset, Vec3 angles);
    Poser& Chest(Vec3 angles);
    Poser& Head(Vec3 angles);
    /// 0 is at ease, 1 braced for a blow or a load.
    Poser& Tension(float amount);

    /// `drop` lowers the arm from the T, `swing` brings it forward.
    Poser& Arm(const BodySide& side, float drop, float swing, float elbow);
    Poser& Leg(const BodySide& side, float lift, float spread, float knee, float toesDown);

    /// Brings the fist's centre as near to `goal` as the arm allows, the elbow out and back.
    Poser& PlaceFist(const BodySide& side, Vec3 goal);
    /// Brings the ankle as near to `goal` as the leg allows, the knee forward and the sole level but for
    /// `toesDown`.
    Poser& PlaceFoot(const BodySide& side, Vec3 goal, float toesDown = 0);

    Poser& Shift(Vec3 offset);
    /// Turns the whole body, as posed so far, about a point.
    Poser& Swivel(Vec3 pivot, Quat turn);

    Vec3 HipsOffset() const { return pose.bones[IndexOf(Bone::Pelvis)].position; }
    /// Where a bone's joint is in the pose so far.
    Vec3 JointOf(Bone bone) const;

private:
    struct Limb {
        Bone upper, lower;
        Vec3 tip;    ///< In the bind pose.
        Vec3 hinge;  ///< The axis that the lower bone bends about.
        Vec3 pole;   ///< Where the bend points, in the space of the bone the limb hangs from.
    };

    void Reach(const Limb& limb, Vec3 goal);
    Quat& Rotation(Bone bone) { return pose.bones[IndexOf(bone)].rotation; }
    Transform Placed(Bone bone) const { return FighterSkeleton().Place(pose)[IndexOf(bone)]; }

    Pose& pose;
};

}  // namespace dustup
