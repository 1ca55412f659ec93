/*
 * Makes the fighter's poses and animation clips in code. Small functions write hips, chest, head
 * and limbs into a `Pose` through a `Poser`, with limb targets given for the right side and
 * mirrored to the left. `Cycle` turns such a function into a loop by feeding it a phase, while the
 * get-up clips move through a few fixed poses. The half body's clips share one function and differ
 * in how far the fists reach.
 */
#include "content/fighters/motion/body_clips.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/motion/poser.h"
#include "game/fighters/locomotion/body_language.h"

namespace dustup {
namespace {

// A slightly wider stance than the bind pose, whose ankles are at x = 0.38.
constexpr Vec3 kStandingAnkle{0.48f, 0.26f, -0.04f};
// Just over the fist's radius of 0.42, so it rests on the floor without sinking in.
constexpr float kFistOnFloor = 0.44f;
constexpr float kBreathLength = 2.4f;

/// A loop whose pose is a function of an angle that goes round once.
template <class Function>
AnimationClip Cycle(float seconds, Function function) {
    // The inner function copies `seconds` and `function`, as the clip outlives this call. The
    // phase runs from 0 to 2 pi: 0.6 seconds into a loop of 2.4 gives pi / 2.
    return AnimationClip::Loop(seconds).Procedure(
        [=](float time, const AnimatorParameters& parameters, Pose& pose) {
            function(Poser(pose), time / seconds * 2 * kPi, parameters);
        });
}

void PlaceFeet(Poser& body, Vec3 rightAnkle, float toesDown = 0) {
    for (const BodySide& side : kBothSides) body.PlaceFoot(side, side.Mirror(rightAnkle), toesDown);
}

void PlaceFists(Poser& body, Vec3 rightFist) {
    for (const BodySide& side : kBothSides) body.PlaceFist(side, side.Mirror(rightFist));
}

/// `breath` runs from -1 to 1.
void Stand(Poser body, float breath) {
    body.Hips({0, -0.045f + 0.012f * breath, 0}, {}).Chest({-breath, 0, 0}).Head({-6 + breath, 0, 0});
    PlaceFeet(body, kStandingAnkle);
    for (const BodySide& side : kBothSides) body.Arm(side, 44 - 2 * breath, 4, 26);
}

void Run(Poser body, float phase, const AnimatorParameters& parameters) {
    const Vec3 travel{parameters.Get(BodyLanguage::kTravelX), 0, parameters.Get(BodyLanguage::kTravelZ)};
    // Scales the whole stride. At zero the swing, bounce and lift vanish, and what is left is the
    // stance of `Stand` at zero breath, so a run fades smoothly into standing.
    const float pace = Length(travel);
    const float swing = std::sin(phase) * pace;
    // Twice the phase, as the body rises and falls once for each foot.
    const float bounce = -std::cos(2 * phase) * pace;

    // The hips lean into the direction of travel, and the head tips back to keep looking ahead.
    body.Hips({0, -0.045f - 0.03f * pace + 0.08f * bounce, 0}, {12 * travel.z, -9 * swing, -6 * travel.x})
        .Chest({5 * travel.z, 20 * swing, 0})
        .Head({-6 - 15 * travel.z, -10 * swing, 0})
        .Tension(pace);
    for (const BodySide& side : kBothSides) {
        const float forward = std::sin(phase) * side.sign;
        // The foot is off the floor for half the cycle, while it swings forward. The 0.35 makes it
        // lift a little before that swing begins and land a little before it ends.
        const float lift = std::max(0.f, std::cos(phase + 0.35f) * side.sign) * pace;
        // Above zero only while the foot is behind the hips, whether the fighter runs forwards or
        // backwards. It raises the heel and points the toes down.
        const float trailing = std::max(0.f, -forward * travel.z);
        // Strides are shorter sideways, 0.4 against 0.66 forwards.
        const Vec3 step = travel * Vec3(0.4f, 0, 0.66f) * forward + kUp * (0.42f * lift + 0.16f * trailing);
        // The step is added after mirroring, because travel has one direction for both feet;
        // mirrored, it would send them apart sideways. At full pace the ankles also draw in from
        // 0.48 to 0.42.
        body.PlaceFoot(side, side.Mirror(kStandingAnkle - kRight * 0.06f * pace) + step, 40 * trailing);
        body.Arm(side, 44 - 16 * pace, 4 + 8 * pace - 60 * swing * side.sign, 26 + 50 * pace);
    }
}

Pose Standing() {
    Pose pose;
    Stand(Poser(pose), 0);
    return pose;
}

Pose Crouch() {
    Pose pose;
    Poser body(pose);
    body.Hips({0, -0.44f, -0.18f}, {20, 0, 0}).Chest({16, 0, 0}).Head({-20, 0, 0}).Tension(1);
    PlaceFeet(body, kStandingAnkle);
    PlaceFists(body, {1.3f, 0.8f, 0.75f});
    return pose;
}

Pose SittingUp() {
    Pose pose;
    Poser body(pose);
    body.Hips({0, -0.78f, -0.1f}, {-24, 0, 0}).Chest({14, 0, 0}).Head({12, 0, 0}).Tension(1);
    // The negative angle turns the toes up, with the feet out in front.
    PlaceFeet(body, {0.55f, 0.3f, 0.8f}, -25);
    PlaceFists(body, {1.35f, kFistOnFloor, -0.7f});
    return pose;
}

Pose OnAllFours() {
    Pose pose;
    Poser body(pose);
    body.Hips({0, -0.5f, -0.2f}, {58, 0, 0}).Chest({4, 0, 0}).Head({-26, 0, 0}).Tension(1);
    // The feet are behind the hips with the toes pointing down.
    PlaceFeet(body, {0.5f, 0.48f, -0.95f}, 55);
    PlaceFists(body, {1.15f, kFistOnFloor, 1});
    return pose;
}

// Both get-ups share the crouch and differ only in the first pose. The last one equals the idle
// clip at phase 0, so idling can follow without a jump.
AnimationClip GetUpThrough(const Pose& propped) {
    return AnimationClip::Once(1.1f).Poses({{0.42f, propped}, {0.76f, Crouch()}, {1.1f, Standing()}});
}

/// `reach` is how far each fist paddles; `phase` moves them.
void SitOnBelt(Poser body, float phase, float reach) {
    // With a reach of 0 this is 0 and the fists rest on the floor; only the head still sways.
    const float haul = std::sin(phase) * reach;
    body.Hips({0, -0.78f + 0.07f * reach * std::abs(std::cos(phase)), 0}, {12 + 14 * reach, 0, 7 * haul})
        .Chest({6, -18 * haul, 0})
        .Head({-16 - 10 * reach + std::sin(phase), 14 * haul, 0})
        .Tension(1);
    for (const BodySide& side : kBothSides) {
        const float lift = std::max(0.f, std::cos(phase) * side.sign) * reach;
        // A fist moves between z = -0.15 and 1.35 at full reach. It is lifted on the way forward
        // and stays on the floor on the way back, as if hauling the body along.
        body.PlaceFist(side,
                       side.Mirror({1.25f, kFistOnFloor + 0.65f * lift, 0.6f + 0.75f * haul * side.sign}));
    }
}

}  // namespace

Pose KnockedOutPose() {
    Pose pose;
    Poser body(pose);
    body.Chest({-10, 0, 0}).Head({-15, 0, 0});
    for (const BodySide& side : kBothSides) body.Arm(side, 15, 0, 20).Leg(side, -15, 22, 35, 10);
    return pose;
}

AnimationClip IdleClip() {
    return Cycle(kBreathLength, [](Poser body, float phase, const auto&) { Stand(body, std::sin(phase)); });
}

// Pace changes the size of the strides, not the length of the loop.
AnimationClip RunClip() { return Cycle(1, Run); }

AnimationClip JumpClip() {
    return Cycle(0.5f, [](Poser body, float phase, const auto&) {
        body.Hips({}, {8, 0, 0}).Chest({-10, 0, 0}).Head({-10, 0, 0}).Tension(1);
        for (const BodySide& side : kBothSides) {
            const float kick = std::sin(phase) * side.sign;
            // The knee runs a quarter of a cycle apart from the hip, so the legs pedal instead of
            // swinging stiffly. It bends between 25 and 85 degrees.
            body.Leg(side, 30 + 35 * kick, 12, 55 + 30 * std::cos(phase) * side.sign, 20);
            body.Arm(side, -28 + 20 * kick, 0, 25);
        }
    });
}

AnimationClip HoverClip() {
    return Cycle(1.2f, [](Poser body, float phase, const auto&) {
        body.Hips({}, {0, 5 * std::sin(phase), 0}).Chest({-10, 0, 0}).Head({-24, 0, 0});
        for (const BodySide& side : kBothSides) {
            // Two beats to a loop, against one for the arms and hips.
            const float flutter = std::sin(2 * phase) * side.sign;
            body.Leg(side, -10 + 10 * flutter, 24, 45 + 18 * flutter, 25);
            body.Arm(side, -18 + 9 * std::cos(phase) * side.sign, 20, 30);
        }
    });
}

AnimationClip ClimbClip() {
    return Cycle(1.6f, [](Poser body, float phase, const auto&) {
        body.Hips({0, -0.05f, 0}, {6, 0, 5 * std::sin(phase)}).Head({-22, 0, 0}).Tension(1);
        for (const BodySide& side : kBothSides) {
            // The foot uses the opposite sign, so a hand reaches up together with the other side's
            // foot: a fist at 3.3 goes with its own foot at 0.25.
            const float up = std::sin(phase) * side.sign;
            body.PlaceFist(side, side.Mirror({1.2f, 2.7f + 0.6f * up, 0.85f}));
            body.PlaceFoot(side, side.Mirror({0.55f, 0.5f - 0.25f * up, 0.4f}));
        }
    });
}

AnimationClip GetUpFromBackClip() { return GetUpThrough(SittingUp()); }

AnimationClip GetUpFromFrontClip() { return GetUpThrough(OnAllFours()); }

AnimationClip HalfIdleClip() {
    return Cycle(kBreathLength, [](Poser body, float phase, const auto&) { SitOnBelt(body, phase, 0); });
}

AnimationClip HalfCrawlClip() {
    return Cycle(0.7f, [](Poser body, float phase, const auto&) { SitOnBelt(body, phase, 1); });
}

}  // namespace dustup
