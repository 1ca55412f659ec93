/*
 * Makes a limp, kinematic puppet of a fighter that enters, switches off its AI, and then lets two
 * tweens of equal length carry and scale it.
 */
#include "game/levels/traps/capture_tween_trigger.h"

#include "engine/base/lists.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/victims.h"

namespace dustup {

void CaptureTweenTrigger::OnTriggerEnter(Collider& other) {
    Brain* captive = FighterOf(other);
    if (!captive || !AddOnce(triggeredBrainsList, captive)) return;

    if (auto* punchZone = captive->Get<SphereCollider>()) punchZone->Destroy();

    // A fighter that stands up forgets who threw it, but this one has not recovered.
    const Ref<Brain> thrower = captive->myKiller;
    captive->Puppet->SetState(PuppetState::Puppet);
    captive->myKiller = thrower;

    if (auto* actions = captive->Get<AiActions>()) actions->SetEnabled(false);
    if (auto* move = captive->Get<AiPhsysicalMove>()) move->SetEnabled(false);
    // Physics must not pull against the tween that is about to move the body.
    captive->Require<RigidBody>().SetKinematic(true);

    // The point's position is read once, here, so a point that moves later is not followed.
    StartTween(captive->Owner(), speed).MoveTo(point->Position()).With(moveEase);
    StartTween(captive->Owner(), speed).ScaleTo(scale).With(scaleEase);
}

}  // namespace dustup
