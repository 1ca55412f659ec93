/*
 * Supplies the layer for showing off: two looping poses and a one-shot cheer, all computed from
 * the clip's time. Flex and Present both start from Groove, which poses the trunk and plants the
 * feet, and then place the fists. Cheer poses the body on its own and leaves the ground.
 */
#include "content/fighters/motion/show_layer.h"

#include "content/fighters/motion/poser.h"

namespace dustup {
namespace {

using When = AnimationCondition;

constexpr float kSwaySeconds = 1.7f;
constexpr float kCheerSeconds = 0.55f;

/// Rocks from side to side on planted feet, dipping on each beat. Returns the sway, from -1 to 1.
float Groove(Poser& body, float time) {
    // One full sine per loop, so the end of the clip meets its start. The squared term below peaks
    // twice in that time: the hips ride at -0.04 at either side and sink to -0.13 in the middle.
    const float sway = std::sin(2 * kPi * time / kSwaySeconds);
    body.Hips({0.07f * sway, -0.13f + 0.09f * sway * sway, 0}, {0, 5 * sway, -3 * sway})
        .Chest({-3, 4 * sway, 5 * sway})
        .Head({-11, -6 * sway, 3 * sway})
        .Tension(1);
    for (const BodySide& side : kBothSides) body.PlaceFoot(side, side.Mirror({0.54f, 0.26f, 0}));
    return sway;
}

void Flex(float time, const AnimatorParameters&, Pose& pose) {
    Poser body(pose);
    const float sway = Groove(body, time);
    // The sign sets the fists against each other: at a sway of 1 the right is at 2.5 and the left
    // at 1.8.
    for (const BodySide& side : kBothSides)
        body.PlaceFist(side, side.Mirror({1.4f, 2.15f + 0.35f * sway * side.sign, 0.8f}));
}

void Present(float time, const AnimatorParameters&, Pose& pose) {
    Poser body(pose);
    const float sway = Groove(body, time);
    // Replaces the chest and head that Groove set, and must come before the fists, which are
    // solved from the chest.
    body.Chest({-3, 0, 9 + 2 * sway}).Head({-11, 14, -6});
    body.PlaceFist(kRightSide, show_layer::kOfferingFist + kUp * 0.1f * sway);
    body.PlaceFist(kLeftSide, {-1.3f, 1.45f, 0.45f});
}

void Cheer(float time, const AnimatorParameters&, Pose& pose) {
    Poser body(pose);
    const float leap = std::sin(kPi * time / kCheerSeconds);
    body.Hips({0, -0.05f, 0}, {}).Chest({-6, 0, 0}).Head({-14, 0, 0}).Tension(1);
    for (const BodySide& side : kBothSides) {
        body.PlaceFoot(side, side.Mirror({0.54f + 0.15f * leap, 0.26f, 0}));
        body.PlaceFist(side, side.Mirror({1.75f, 3.4f, 0.4f}));
    }
    // Comes last so that the planted feet rise with the body; before PlaceFoot, the legs would
    // stretch back to the ground. The leap is 0 at both ends of the clip and lifts 0.4 halfway.
    body.Shift(kUp * 0.4f * leap);
}

}  // namespace

// A cheer starts only from Flex and returns there; nothing in this table leaves Present.
AnimationLayer ShowLayer() {
    return {
        .states = {{"Flex", AnimationClip::Loop(kSwaySeconds).Procedure(Flex)},
                   {"Present", AnimationClip::Loop(kSwaySeconds).Procedure(Present)},
                   {"Cheer", AnimationClip::Once(kCheerSeconds).Procedure(Cheer)}},
        .transitions = {{"Flex", "Present", When::IsTrue(show_layer::kPresenting)},
                        {"Flex", "Cheer", When::Triggered(show_layer::kCheer), 0.08f},
                        {"Cheer", "Flex", When::ClipOver(), 0.2f}},
        .weight = 0,
    };
}

}  // namespace dustup
