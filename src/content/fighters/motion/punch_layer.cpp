#include "content/fighters/motion/punch_layer.h"

#include <algorithm>

#include "content/fighters/motion/poser.h"
#include "game/fighters/locomotion/body_language.h"

namespace dustup {
namespace {

// One fist's round, in seconds: it winds up, strikes straight, comes back and guards while the other does the
// same.
constexpr float kWindUp = 0.16f;
constexpr float kRecovery = 0.24f;
constexpr float kTurnLength = 0.35f;
/// Units a second. Only a contact well over the fists' threshold counts as a punch.
constexpr float kStrikeSpeed = 28;
/// Without it two fighters can fall into step and meet fist on fist for ever.
constexpr float kWindUpSpread = 0.25f;

constexpr Vec3 kGuard{1.45f, 2.15f, 0.3f};
constexpr Vec3 kCocked{1.65f, 2.35f, -0.45f};

constexpr float kFollowThrough = 0.2f;
constexpr float kLongestStrike = 3.7f;

/// The arm alone reaches a target this near; the lunge grows to its full length at the far distance.
constexpr float kLungeNear = 2;
constexpr float kLungeFar = 3.8f;
constexpr float kLongestLunge = 1.3f;

constexpr float kComfortableReach = 3;
constexpr float kLongestDrift = 2;

struct FistMotion {
    Vec3 position;    ///< As the right fist.
    float extension;  ///< 0 at the body, 1 at the end of the strike.
};

FistMotion FistAt(float time, float reach) {
    if (time < kWindUp) return {Lerp(kGuard, kCocked, SmoothStep(time / kWindUp)), 0};

    const Vec3 end{0.05f, BodyLanguage::kChest.y, std::min(reach + kFollowThrough, kLongestStrike)};
    const float arrival = kWindUp + Distance(kCocked, end) / kStrikeSpeed;
    if (time < arrival) {
        const float out = (time - kWindUp) / (arrival - kWindUp);
        return {Lerp(kCocked, end, out), out};
    }
    const float back = SmoothStep((time - arrival) / kRecovery);
    return {Lerp(end, kGuard, back), 1 - back};
}

void Spar(Poser body, Footing footing, float reach, FistMotion left, FistMotion right) {
    const float range = InverseLerp(kLungeNear, kLungeFar, reach);
    const float lunge = kLongestLunge * range * std::max(left.extension, right.extension);
    const float twist = left.extension - right.extension;
    const float leanAway = 0.15f * Clamp01((2.2f - reach) / 0.6f);
    const Vec3 leftAnkle = body.JointOf(Bone::LeftFoot);
    const Vec3 rightAnkle = body.JointOf(Bone::RightFoot);

    body.Hips(body.HipsOffset() + Vec3(0, -0.04f - 0.12f * lunge, lunge - leanAway),
              {11 * lunge, 14 * twist, 0})
        .Chest({17 * lunge, 34 * twist, 0})
        .Head({-5 - 20 * lunge, -34 * twist, 0})
        .Tension(1)
        .PlaceFist(kLeftSide, kLeftSide.Mirror(left.position))
        .PlaceFist(kRightSide, right.position);
    if (footing == Footing::Air) return;

    // The foot opposite the punching arm steps in; the other is dragged after it.
    const float stride = 0.45f * range * twist;
    body.PlaceFoot(kLeftSide, leftAnkle + kForward * (0.85f * lunge - stride));
    body.PlaceFoot(kRightSide, rightAnkle + kForward * (0.85f * lunge + stride));
}

/// In the air two fighters lie at any angle to each other, and nothing stops one from drifting in to close a
/// gap.
void SwimAtTarget(Poser body, const AnimatorParameters& parameters) {
    const float gap =
        std::clamp(parameters.Get(BodyLanguage::kReach) - kComfortableReach, 0.f, kLongestDrift);
    const Quat aim = Euler(parameters.Get(BodyLanguage::kAimPitch), parameters.Get(BodyLanguage::kAimYaw), 0);
    body.Shift(kForward * gap).Swivel(BodyLanguage::kChest, aim);
}

/// A stretch of one fist's turn. The other fist is half a round ahead, unless this is the opening punch.
AnimationClip Stretch(Footing footing, Bone fist, float from, float to, bool opening = false) {
    return AnimationClip::Once(to - from).Procedure(
        [=](float time, const AnimatorParameters& parameters, Pose& pose) {
            const float distance = parameters.Get(BodyLanguage::kReach);
            const float reach = footing == Footing::Air ? std::min(distance, kComfortableReach) : distance;
            const FistMotion leading = FistAt(from + time, reach);
            const FistMotion other = FistAt(opening ? 0 : from + time + kTurnLength, reach);
            const bool left = fist == Bone::LeftFist;
            Spar(Poser(pose), footing, reach, left ? leading : other, left ? other : leading);
            if (footing == Footing::Air) SwimAtTarget(Poser(pose), parameters);
        });
}

}  // namespace

AnimationLayer PunchLayer(Footing footing) {
    const auto windUp = [=](AnimationId name, Bone fist, bool opening = false) {
        return AnimationState{.name = name,
                              .clip = Stretch(footing, fist, 0, kWindUp, opening),
                              .speedParameter = BodyLanguage::kWindUpSpeed,
                              .speedSpread = kWindUpSpread};
    };
    const auto strike = [=](AnimationId name, Bone fist) {
        return AnimationState{.name = name, .clip = Stretch(footing, fist, kWindUp, kTurnLength)};
    };
    return {
        .states = {windUp("Opening", Bone::RightFist, true), strike("RightStrike", Bone::RightFist),
                   windUp("LeftWindUp", Bone::LeftFist), strike("LeftStrike", Bone::LeftFist),
                   windUp("RightWindUp", Bone::RightFist)},
        .transitions = {{"Opening", "RightStrike"},
                        {"RightStrike", "LeftWindUp"},
                        {"LeftWindUp", "LeftStrike"},
                        {"LeftStrike", "RightWindUp"},
                        {"RightWindUp", "RightStrike"}},
        .weight = 0,
        .weightFade = 0.1f,
    };
}

}  // namespace dustup
