/*
 * Builds the animator controllers for a whole fighter and for a half body. Each helper returns a
 * layer as data: named states with their clips, the transitions between them and, for some, a
 * starting weight. The carry and prop layers pose the chest, head and one arm through Poser
 * instead of playing keyed clips. Transitions find their states by name, so a renamed state must
 * change in each transition that uses it.
 */
#include "content/fighters/motion/fighter_animations.h"

#include "content/fighters/motion/body_clips.h"
#include "content/fighters/motion/poser.h"
#include "content/fighters/motion/punch_layer.h"
#include "content/fighters/motion/show_layer.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/locomotion/body_language.h"

namespace dustup {
namespace {

using When = AnimationCondition;

constexpr AnimationId kAnyState;
constexpr float kSlowestRun = 0.1f;
constexpr float kQuickFade = 0.1f;
constexpr float kFade = 0.2f;

// No transition leads into the get-up states, which take their names from RagdollPuppet and pass
// to Idle when their clip ends. Being airborne starts Jump from Idle or Run without the trigger,
// as in a fall. Hover does not end when kHovering clears: it takes Descend or another any-state
// transition.
AnimationLayer BodyLayer() {
    return {
        .states = {{"Idle", IdleClip()},
                   {"Run", RunClip(), BodyLanguage::kStrideRate},
                   {"Jump", JumpClip()},
                   {"Hover", HoverClip()},
                   {"Climb", ClimbClip(), "ClimbSpeed"},
                   {RagdollPuppet::kGetUpFromBack, GetUpFromBackClip()},
                   {RagdollPuppet::kGetUpFromFront, GetUpFromFrontClip()}},
        .transitions = {{kAnyState, "Jump", When::Triggered("Jump"), kQuickFade},
                        {kAnyState, "Hover", When::Triggered("Hover"), kFade},
                        {kAnyState, "Idle", When::Triggered("Descend"), kFade},
                        {kAnyState, "Climb", When::IsTrue("Climb"), kFade},
                        {"Climb", "Idle", When::IsFalse("Climb"), kFade},
                        {"Jump", "Idle", When::IsFalse(BodyLanguage::kAirborne), kQuickFade},
                        {"Idle", "Jump", When::IsTrue(BodyLanguage::kAirborne), kFade},
                        {"Run", "Jump", When::IsTrue(BodyLanguage::kAirborne), kFade},
                        {"Idle", "Hover", When::IsTrue(BodyLanguage::kHovering), kFade},
                        {"Idle", "Run", When::Above("MoveSpeed", kSlowestRun), kQuickFade},
                        {"Run", "Idle", When::Below("MoveSpeed", kSlowestRun), kFade},
                        {RagdollPuppet::kGetUpFromBack, "Idle", When::ClipOver(), kQuickFade},
                        {RagdollPuppet::kGetUpFromFront, "Idle", When::ClipOver(), kQuickFade}},
    };
}

/// The right arm holds its load out to the side, and the chest leans against the weight.
AnimationLayer CarryLayer() {
    const auto carry = [](float, const AnimatorParameters&, Pose& pose) {
        Poser(pose).Chest({0, -6, 8}).Head({-8, 4, -5}).Tension(1).PlaceFist(kRightSide, {1.8f, 2.95f, 0.7f});
    };
    return {.states = {{"Carry", AnimationClip().Procedure(carry)}}, .weight = 0, .weightFade = kQuickFade};
}

/// The left arm through one swing: at 0 it is drawn back, at 1 it has swept across the front.
void HoldProp(Pose& pose, float sweep) {
    const float bearing = Radians(Lerp(-110.f, 25.f, sweep));
    const Vec3 fist = Vec3(std::sin(bearing), 0, std::cos(bearing)) * 2.1f + kUp * 2.3f;
    const float twist = Lerp(-28.f, 42.f, sweep);
    // The head turns back by 0.8 of the twist to keep facing roughly ahead: at sweep 1 the chest
    // turns 42 degrees and the head -33.6, which leaves about 8.
    Poser(pose).Chest({4, twist, 0}).Head({-8, -0.8f * twist, 0}).Tension(1).PlaceFist(kLeftSide, fist);
}

AnimationClip Sweeping(AnimationClip clip, const Curve<float>& sweep) {
    // Captures the curve by value, because the procedure outlives the argument.
    return clip.Procedure(
        [sweep](float time, const AnimatorParameters&, Pose& pose) { HoldProp(pose, sweep.At(time)); });
}

AnimationLayer PropLayer() {
    constexpr float kReady = 0.35f;
    // Starts and ends at kReady, the pose that Brandish holds, so the two states meet without a
    // jump. The last key falls on the clip's length, 0.85, and the two must change together.
    const Curve<float> swing{{0, kReady}, {0.14f, 1}, {0.34f, 1},
                             {0.6f, 0},   {0.75f, 0}, {0.85f, kReady, Ease::InQuad}};
    return {
        .states = {{"Brandish", Sweeping({}, {{0, kReady}})},
                   {"Swing", Sweeping(AnimationClip::Once(0.85f), swing)}},
        .transitions = {{"Brandish", "Swing", When::IsTrue(BodyLanguage::kThreatened)},
                        {"Swing", "Brandish"}},
        .weight = 0,
        .weightFade = kQuickFade,
    };
}

// The get-up states play the idle clip, so they look right with no transition back to Idle.
AnimationLayer HalfBodyLayer() {
    return {
        .states = {{"Idle", HalfIdleClip()},
                   {"Crawl", HalfCrawlClip()},
                   {RagdollPuppet::kGetUpFromBack, HalfIdleClip()},
                   {RagdollPuppet::kGetUpFromFront, HalfIdleClip()}},
        .transitions = {{kAnyState, "Crawl", When::IsTrue("Crawl"), kFade},
                        {"Crawl", "Idle", When::IsFalse("Crawl"), kFade}},
    };
}

}  // namespace

AnimatorControllerPtr FighterAnimations() {
    // Built on the first call and shared by all callers. A layer's place in the list is its index:
    // ShowLayer must stay sixth to match show_layer::kIndex, which is 5.
    static const AnimatorControllerPtr controller =
        MakeAnimatorController({BodyLayer(), PunchLayer(Footing::Ground), PunchLayer(Footing::Air),
                                CarryLayer(), PropLayer(), ShowLayer()});
    return controller;
}

AnimatorControllerPtr HalfBodyAnimations() {
    static const AnimatorControllerPtr controller = MakeAnimatorController({HalfBodyLayer()});
    return controller;
}

}  // namespace dustup
