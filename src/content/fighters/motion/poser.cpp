/*
 * Turns an animator's terms into bone rotations in a Pose. The trunk, Arm and Leg setters
 * overwrite rotations directly, while PlaceFist and PlaceFoot describe a limb and let Reach solve
 * it with two-bone inverse kinematics. Reach works from the pose as it stands, so a trunk turned
 * afterwards carries the placed hand or foot off its goal. Shift and Swivel use just that: they
 * move the pelvis, and the body follows.
 */
#include "content/fighters/motion/poser.h"

#include <algorithm>
#include <cmath>

#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

/// Shares of a limb's length: it neither folds flat nor locks straight.
constexpr float kShortestReach = 0.5f;
constexpr float kLongestReach = 0.996f;

// Both vectors must be unit length and at right angles, or the matrix is no rotation.
Quat Frame(Vec3 along, Vec3 hinge) { return glm::quat_cast(Mat3(along, hinge, Cross(along, hinge))); }

Skeleton MakeSkeleton() {
    Skeleton skeleton;
    // Links are looked up by IndexOf, so the table must list the bones in that order, root first.
    for (const BoneBind& bone : kFighterBones) {
        const int parent = skeleton.links.empty() ? Skeleton::kNoParent : IndexOf(bone.parent);
        skeleton.links.push_back({parent, bone.joint, bone.center});
    }
    return skeleton;
}

}  // namespace

const Skeleton& FighterSkeleton() {
    static const Skeleton skeleton = MakeSkeleton();
    return skeleton;
}

Poser& Poser::Hips(Vec3 offset, Vec3 angles) {
    pose.bones[IndexOf(Bone::Pelvis)].position = offset;
    Rotation(Bone::Pelvis) = Euler(angles);
    return *this;
}

Poser& Poser::Chest(Vec3 angles) {
    Rotation(Bone::Spine) = Euler(angles);
    return *this;
}

Poser& Poser::Head(Vec3 angles) {
    Rotation(Bone::Head) = Euler(angles);
    return *this;
}

Poser& Poser::Tension(float amount) {
    pose.values[RagdollRig::kTensionSlot] = amount;
    return *this;
}

Poser& Poser::Arm(const BodySide& side, float drop, float swing, float elbow) {
    // The drop comes first, then the swing. With a drop of 90 the arm hangs and a swing of 90
    // points it straight ahead; with no drop the swing only rolls the arm about its own length.
    Rotation(side.upperArm) = AngleAxis(-swing, kRight) * AngleAxis(-drop * side.sign, kForward);
    Rotation(side.forearm) = AngleAxis(-elbow * side.sign, kUp);
    return *this;
}

Poser& Poser::Leg(const BodySide& side, float lift, float spread, float knee, float toesDown) {
    Rotation(side.thigh) = AngleAxis(spread * side.sign, kForward) * AngleAxis(-lift, kRight);
    Rotation(side.calf) = AngleAxis(knee, kRight);
    Rotation(side.foot) = AngleAxis(toesDown, kRight);
    return *this;
}

Poser& Poser::PlaceFist(const BodySide& side, Vec3 goal) {
    Reach({.upper = side.upperArm,
           .lower = side.forearm,
           .tip = BindOf(side.fist).center,
           .hinge = -side.sign * kUp,
           .pole = side.Mirror({1, -0.25f, -0.8f})},
          goal);
    return *this;
}

Poser& Poser::PlaceFoot(const BodySide& side, Vec3 goal, float toesDown) {
    Reach({.upper = side.thigh,
           .lower = side.calf,
           .tip = BindOf(side.foot).joint,
           .hinge = kRight,
           .pole = side.Mirror({0.15f, 0.3f, 1})},
          goal);
    // Read after Reach has set the calf. Undoing the calf's rotation keeps the sole level, and the
    // heading, taken from the knee's axis, points the toes the way the knee bends.
    const Quat calf = Placed(side.calf).rotation;
    const Vec3 knees = calf * kRight;
    const float heading = Degrees(std::atan2(-knees.z, knees.x));
    Rotation(side.foot) = Inverse(calf) * Euler(toesDown, heading, 0);
    return *this;
}

Poser& Poser::Shift(Vec3 offset) {
    pose.bones[IndexOf(Bone::Pelvis)].position += offset;
    return *this;
}

Poser& Poser::Swivel(Vec3 pivot, Quat turn) {
    Transform& hips = pose.bones[IndexOf(Bone::Pelvis)];
    const Vec3 joint = BindOf(Bone::Pelvis).joint;
    // The pelvis stores an offset from its bind joint, so the joint is added before turning about
    // the pivot and taken off again after.
    hips.position = pivot + turn * (joint + hips.position - pivot) - joint;
    hips.rotation = turn * hips.rotation;
    return *this;
}

Vec3 Poser::JointOf(Bone bone) const {
    const Transform placed = Placed(bone);
    return placed.position + placed.rotation * (BindOf(bone).joint - BindOf(bone).center);
}

void Poser::Reach(const Limb& limb, Vec3 goal) {
    const Vec3 upperAtRest = BindOf(limb.lower).joint - BindOf(limb.upper).joint;
    const float upper = Length(upperAtRest);
    const float lower = Distance(BindOf(limb.lower).joint, limb.tip);

    // The rest is the law of cosines, in the space of the bone the limb hangs from.
    const Quat base = Placed(BindOf(limb.upper).parent).rotation;
    const Vec3 toGoal = Inverse(base) * (goal - JointOf(limb.upper));
    // The clamp keeps a real triangle for the arccosines below, provided neither bone is over
    // three times as long as the other. A goal out of reach is only pointed at.
    const float span =
        std::clamp(Length(toGoal), (upper + lower) * kShortestReach, (upper + lower) * kLongestReach);
    const Vec3 direction = Normalized(toGoal);
    const Vec3 hinge = Normalized(Cross(limb.pole, direction));
    const float lean = std::acos((span * span + upper * upper - lower * lower) / (2 * span * upper));
    // Bend is 0 for a straight limb. Two bones of length 1 with a span of 1 give a lean of 60
    // degrees and a bend of 120.
    const float bend = std::acos((span * span - upper * upper - lower * lower) / (2 * upper * lower));

    // The negative lean tips the upper bone from the goal's direction towards the pole; the bend
    // then brings the lower bone back to the goal.
    const Vec3 along = glm::angleAxis(-lean, hinge) * direction;
    Rotation(limb.upper) = Frame(along, hinge) * Inverse(Frame(upperAtRest / upper, limb.hinge));
    Rotation(limb.lower) = glm::angleAxis(bend, limb.hinge);
}

}  // namespace dustup
