/*
 * Runs the remaining half of a fighter until its time is up. OnCreate gathers the puppet, the rig
 * and the body parts from the shared parent, and Update counts up to TimeToDie, refreshes the
 * readout and then calls Die. The throwing and balance callbacks decide when the half may be
 * grabbed, by changing the type on its GrabbableObject.
 */
#include "game/fighters/locomotion/character_half_controls.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/ui/text.h"
#include "game/core/hierarchy_highlighter.h"
#include "game/core/physics_layer.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/ai_brain.h"

namespace dustup {

// Climbs from the part to its rig, or stays at the part if there is none, and searches that
// object's siblings through the parent. The starting object must therefore have a parent.
CharacterHalfControls* CharacterHalfControls::Of(const GameObject& part) {
    const RagdollRig* rig = part.GetInParents<RagdollRig>();
    return (rig ? rig->Owner() : part).Parent()->GetInChildren<CharacterHalfControls>();
}

void CharacterHalfControls::OnCreate() {
    GameObject& root = *Owner().Parent();
    Puppet = root.GetInChildren<RagdollPuppet>();
    MuscleRig = root.GetInChildren<RagdollRig>();

    const PhysicsLayer& layers = PhysicsLayer::Instance();
    for (RigidBody* body : root.GetAllInChildren<RigidBody>()) {
        // Bodies on other layers are neither moved to the player layer nor listed in BodyParts.
        if (body->Owner().Layer() != layers.BodyPart) continue;
        body->Owner().SetLayer(layers.Player);
        body->Owner().Add<HierarchyHighlighter>();
        BodyParts.push_back(body);
    }
}

void CharacterHalfControls::Update() {
    if (timer < TimeToDie) {
        timer += Time::Delta();
    } else {
        Die();
    }
    SetTimer(static_cast<int>(timer));
}

// The caller cuts off the fraction, so with TimeToDie at 10 a timer of 3.7 arrives as 3 and shows
// 7.
void CharacterHalfControls::SetTimer(int time) { DeathTimer->SetNumber(static_cast<int>(TimeToDie) - time); }

void CharacterHalfControls::Die() {
    // Update calls this in each frame once the time is up, and the exchange lets the effects below
    // happen only once.
    if (std::exchange(Dead, true)) return;

    MuscleRig->SetDead(true);
    DeathTimer->Owner().SetActive(false);
    if (myAiBrain) myAiBrain->SetDead(true);
    if (PlayerCharacter) GameEvents::Instance().PlayerLose();
}

void CharacterHalfControls::FallOff() {
    Dead = true;
    SetUnpin();
}

void CharacterHalfControls::SetUnpin() {
    if (Puppet->State() != PuppetState::Unpinned) Puppet->SetState(PuppetState::Unpinned);
    Puppet->canGetUp = false;
}

void CharacterHalfControls::OnBeingThrown() {
    Puppet->canGetUp = true;
    // Keeps the half from being grabbed again until SetCharacterGrabbable restores its type.
    Require<GrabbableObject>().Type = Grabbable::Null;
}

void CharacterHalfControls::OnBalanceLose() {
    constexpr float kGrabbableDelay = 0.75f;
    // Losing balance makes it grabbable after 0.75 s, whereas regaining balance does so at once.
    CallAfter(kGrabbableDelay, &CharacterHalfControls::SetCharacterGrabbable);
}

void CharacterHalfControls::SetCharacterGrabbable() { Require<GrabbableObject>().Type = Grabbable::HalfChar; }

}  // namespace dustup
