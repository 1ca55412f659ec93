/*
 * Makes the giant's clips and the state machine that plays them. A clip describes the body as a
 * Stance, a handful of angles that PoseOf turns into bone rotations; Idle and Attack blend between
 * fixed poses, while Gait and Roar work one out for each moment. The clips also carry named
 * events, through which the rest of the giant keeps time with them. Controller joins the clips
 * with transitions that depend on the parameters of TrollMovement or on a clip's end.
 */
#include "content/maps/giant/troll_animations.h"

#include "content/maps/giant/troll_skeleton.h"
#include "game/levels/attackers/troll_movement.h"

namespace dustup::troll {
namespace {

/// Pitch swings a hanging limb backwards and tips the trunk forwards. Limbs are given as for the right side.
struct Arm {
    // Euler angles in degrees. With a roll of 0 the arm sticks straight out and with -90 it hangs
    // down, so -62 leaves it 28 degrees off the side.
    Vec3 shoulder;
    float elbow = 0;  ///< Bends it.
    float wrist = 0;  ///< At 90 the club carries on the line of the arm.
};

// A positive swing takes the thigh back and a negative one forwards; a positive knee folds the
// shin back.
struct Leg {
    float swing = 0;
    float knee = 0;
};

// The defaults are a relaxed stand, so a clip names just what differs. An arm or leg is replaced
// whole: giving `.left` without a wrist sets the wrist to 0, not to an earlier value.
struct Stance {
    float drop = 0;  ///< Of the hips.
    Vec3 chest = kZero;
    Vec3 head = kZero;
    float jaw = 0;
    Arm right{{-10, 22, -62}, 85, -15};  // The club is over its shoulder.
    Arm left{{0, 0, -60}, 25};
    Leg rightLeg{};
    Leg leftLeg{};
};

Pose PoseOf(const Stance& stance) {
    Pose pose;
    const auto turn = [&](int bone, Vec3 euler) { pose.bones[bone].rotation = Euler(euler); };
    // Relies on the order of Bone: the forearm and the hand follow their arm, and the shin its
    // thigh. Reordering the enum would turn the wrong bones.
    const auto bendArm = [&](int shoulder, const Arm& arm, float side) {
        // Mirroring across x keeps the pitch and flips yaw and roll, so a roll of -60 lowers the
        // right arm and becomes 60 to lower the left.
        turn(shoulder, arm.shoulder * Vec3(1, side, side));
        turn(shoulder + 1, {0, -arm.elbow * side, 0});
        turn(shoulder + 2, {0, arm.wrist * side, 0});
    };
    const auto bendLeg = [&](int thigh, const Leg& leg) {
        turn(thigh, {leg.swing, 0, 0});
        turn(thigh + 1, {leg.knee, 0, 0});
    };

    // An offset from rest. The legs hang from the hips, so the feet sink as well unless the stance
    // bends the legs.
    pose.bones[kHips].position = kDown * stance.drop;
    turn(kChest, stance.chest);
    turn(kHead, stance.head);
    turn(kJaw, {stance.jaw, 0, 0});
    bendArm(kRightArm, stance.right, 1);
    bendArm(kLeftArm, stance.left, -1);
    bendLeg(kRightThigh, stance.rightLeg);
    bendLeg(kLeftThigh, stance.leftLeg);
    return pose;
}

// The last pose repeats the first, so the loop closes without a jump.
AnimationClip Idle() {
    const Pose out = PoseOf({.chest = {2, -4, 0}, .head = {0, 12, 4}});
    const Pose in = PoseOf(
        {.drop = 0.1f, .chest = {-4, 4, 0}, .head = {-4, -12, -4}, .jaw = 8, .left = {{0, 0, -52}, 35}});
    return AnimationClip::Loop(3).Poses({{0, out}, {1.5f, in}, {3, out}});
}

/// Two strides in `seconds`. `eagerness`, from 0 to 1, leans it forwards and raises the club.
AnimationClip Gait(float seconds, float eagerness) {
    // Captures by value, because the clip runs this long after Gait has returned.
    const auto stride = [=](float time, const AnimatorParameters&, Pose& pose) {
        const float phase = 2 * kPi * time / seconds;
        // At phase 0 the swing is 1: the right leg is fully back and the left fully forwards. A
        // quarter of the way on, the swing is 0 and the lift 1, so the right knee folds to 60 as
        // that leg passes the other.
        const float swing = std::cos(phase);
        const float lift = std::sin(phase);
        const float reach = Lerp(34.f, 42.f, eagerness);
        // Squaring the swing lowers the hips twice a cycle, by 0.35 when the legs are widest apart
        // and by 0 as they pass. The left arm goes with the right leg; the right one barely moves,
        // as it holds the club.
        pose = PoseOf({.drop = 0.35f * swing * swing,
                       .chest = {5 + 14 * eagerness, -9 * swing, 5 * lift},
                       .head = {-5 - 16 * eagerness, 7 * swing, -3 * lift},
                       .jaw = 18 * eagerness,
                       .right = {{-10 - 70 * eagerness - 7 * swing, 22, -62}, 85 - 30 * eagerness, -15},
                       .left = {{reach * swing, 0, -58}, 25 + 45 * eagerness},
                       .rightLeg = {reach * swing, 60 * std::max(lift, 0.f)},
                       .leftLeg = {-reach * swing, 60 * std::max(-lift, 0.f)}});
    };
    // The feet land where the swing is 1 or -1 and both knees are straight, which is at half time
    // and at the end.
    return AnimationClip::Loop(seconds)
        .Procedure(stride)
        .EventAt(seconds / 2, kFootfall)
        .EventAt(seconds, kFootfall);
}

AnimationClip Attack() {
    constexpr float kRaised = 0.65f;
    constexpr float kLanded = 0.87f;
    constexpr float kOver = 1.35f;
    const Pose raised = PoseOf({.chest = {-18, 16, 0},
                                .head = {14, -12, 0},
                                .right = {{-165, 0, -72}, 35, 25},
                                .left = {{-50, 0, -45}, 40},
                                .leftLeg = {-40, 45}});
    const Pose landed = PoseOf({.drop = 0.5f,
                                .chest = {35, -14, 0},
                                .head = {-28, 10, 0},
                                .jaw = 14,
                                .right = {{-80, -8, -92}, 5, 72},
                                .left = {{35, 0, -50}, 30},
                                .rightLeg = {12, 35},
                                .leftLeg = {-42, 42}});
    return AnimationClip::Once(kOver)
        .Poses({{0, PoseOf({})}, {kRaised, raised, Ease::OutQuad}, {kLanded, landed, Ease::InQuad}})
        .EventAt(kLanded - 0.05f, kClubFalls)
        .EventAt(kLanded, kClubLands)
        .EventAt(kLanded + 0.1f, kClubRests);
}

AnimationClip Roar() {
    constexpr float kPeak = 0.35f;
    constexpr float kOver = 1.6f;
    const auto bellow = [](float time, const AnimatorParameters&, Pose& pose) {
        // About 4.5 shakes a second, as 28 / (2 * pi) is 4.46. It moves the elbows by 6 degrees
        // and the head by 9.
        const float shudder = std::sin(28 * time);
        // One arm serves both sides, since PoseOf mirrors the left.
        const Arm flexed{{-75, 0, 5}, 60 + 6 * shudder, 20};
        pose = PoseOf({.drop = 0.25f,
                       .chest = {-14, 0, 0},
                       .head = {-10, 9 * shudder, 0},
                       .jaw = 42,
                       .right = flexed,
                       .left = flexed,
                       .rightLeg = {-22, 35},
                       .leftLeg = {-22, 35}});
    };
    return AnimationClip::Once(kOver)
        .Procedure(bellow)
        .EventAt(0, kRoarStarts)
        .EventAt(kPeak, kRoarPeaks)
        .EventAt(kOver, kRoarEnds);
}

}  // namespace

const AnimatorControllerPtr& Controller() {
    using When = AnimationCondition;
    constexpr float kFade = 0.2f;
    // Built on the first call and shared after that. The attack names no state to come from, and
    // leads by way of the roar back to Idle, each step waiting for its clip to end. A run that
    // ends goes through Idle even if a walk follows. Idle must stay first, as the bones take their
    // preview pose from state 0.
    static const AnimatorControllerPtr controller = MakeAnimatorController(
        {{.states = {{"Idle", Idle()},
                     {"Walking", Gait(1.15f, 0)},
                     {"Running", Gait(0.85f, 1)},
                     {"Attacking", Attack()},
                     {"Roaring", Roar()}},
          .transitions = {
              {.to = "Attacking", .when = When::Triggered(TrollMovement::_attackHash), .fade = kFade},
              {"Attacking", "Roaring", When::ClipOver(), 2 * kFade},
              {"Roaring", "Idle", When::ClipOver(), kFade},
              {"Idle", "Running", When::IsTrue(TrollMovement::_runHash), kFade},
              {"Idle", "Walking", When::IsTrue(TrollMovement::_walkHash), kFade},
              {"Walking", "Running", When::IsTrue(TrollMovement::_runHash), kFade},
              {"Walking", "Idle", When::IsFalse(TrollMovement::_walkHash), kFade},
              {"Running", "Idle", When::IsFalse(TrollMovement::_runHash), kFade}}}});
    return controller;
}

}  // namespace dustup::troll
