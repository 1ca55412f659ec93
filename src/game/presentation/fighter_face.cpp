/*
 * Each frame turns what the puppet and the brain report into one mood, and the mood into a frame
 * number on the fighter's drawables. `Feel` tops up timers that run down by themselves,
 * `ChooseMood` ranks them against the puppet's state, and `Show` writes only when the mood
 * changes.
 */
#include "game/presentation/fighter_face.h"

#include "engine/base/random.h"
#include "engine/graphics/drawables/drawable.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kShockTime = 0.3f;
constexpr float kAngerTime = 0.6f;
constexpr float kBlinkTime = 0.12f;
/// A limp fighter whose head moves faster than this is flying.
constexpr float kFlyingSpeed = 8;

float NextBlinkDelay() { return EffectRandom().Range(1.5f, 4.5f); }

}  // namespace

void FighterFace::OnCreate() {
    brain = Owner().GetInChildren<Brain>();
    puppet = Owner().GetInChildren<RagdollPuppet>();
    head = Owner().GetInChildren<HeadFinder>()->Get<RigidBody>();
    untilBlink = NextBlinkDelay();
}

void FighterFace::Update() {
    Feel();
    Show(ChooseMood());
}

void FighterFace::Feel() {
    shockLeft -= Time::Delta();
    angerLeft -= Time::Delta();
    untilBlink -= Time::RealDelta();
    // A blink lasts while the timer is between 0 and -0.12. A delay of 2 seconds thus gives 2
    // seconds of open eyes, then 0.12 of blink, then a new draw.
    if (untilBlink < -kBlinkTime) untilBlink = NextBlinkDelay();

    if (puppet->State() == PuppetState::Unpinned && Length(head->velocity) > kFlyingSpeed)
        shockLeft = kShockTime;
    if (!brain) return;

    // Compares with the health of the frame before and stores the new one in the same step.
    // `lastHealth` starts at 0, so a fighter's first frame with positive health is no hit.
    const bool wasHit = brain->Health < std::exchange(lastHealth, brain->Health);
    if (wasHit || (brain->IsJumping && brain->IsStanding())) shockLeft = kShockTime;
    if (brain->Hitting() || brain->Grabbing()) angerLeft = kAngerTime;
}

// The order is the priority. A shock covers the dazed and groggy states until its timer runs out,
// and a blink shows only on a face with nothing else to show.
Mood FighterFace::ChooseMood() const {
    if (shockLeft > 0) return Mood::Shocked;
    if (puppet->State() == PuppetState::Unpinned) return Mood::Dazed;
    if (puppet->State() == PuppetState::GetUp) return Mood::Groggy;
    if (isHalf) return Mood::Shocked;
    if (angerLeft > 0) return Mood::Angry;
    return untilBlink < 0 ? Mood::Blinking : Mood::Calm;
}

void FighterFace::Show(Mood mood) {
    if (std::exchange(shown, mood) == mood) return;
    Owner().ForEachInChildren<Drawable>(
        [mood](Drawable& piece) { piece.paintFrame = static_cast<int>(mood); }, GameObject::Search::All);
}

}  // namespace dustup
