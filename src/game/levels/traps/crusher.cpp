/*
 * Pins a fighter that touches the roller to an anchor that turns with it, and finishes the fighter
 * off in a routine. The contact handler picks the limb, makes the anchor and settles the credit;
 * the routine then waits for the body to go under.
 */
#include "game/levels/traps/crusher.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/game_speed.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/levels/victims.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kPitHeight = -2;
constexpr float kLongestCrush = 2.3f;

/// Often it is the fighter's capsule that touches first, and holding that would not hold the body.
RigidBody& LimbNearest(const RagdollRig& rig, Vec3 point) {
    // The root body is the starting guess, so a rig without muscles still yields a body to hold.
    RigidBody* nearest = &rig.RootBody();
    for (int i = 0; i < rig.MuscleCount(); ++i) {
        RigidBody* limb = rig.MuscleAt(i).body;
        if (Distance(limb->Position(), point) < Distance(nearest->Position(), point)) nearest = limb;
    }
    return *nearest;
}

}  // namespace

void Crusher::OnCreate() {
    // This makes sure of `source`, which `WaitForDeath` dereferences.
    SoundingPiece::OnCreate();
    myCrushVfx->Owner().SetRotation(LookRotation(vfxDir));
}

void Crusher::Update() { Owner().Rotate(kForward, static_cast<float>(dir) * speed * Time::Delta()); }

void Crusher::OnCollisionEnter(const Collision& collision) {
    Brain* victim = BrainFinder::FindBrain(collision.other.Owner());
    // Other limbs of a stuck fighter may go on touching the roller; they must not start a second
    // death.
    if (!victim || victim->Stuck) return;

    PutOutOfReach(*victim);
    RemoveFromPunchZone(*victim);
    victim->StickToCrusher(LimbNearest(*victim->MuscleRig, collision.point), AddAnchor(collision.point));

    // `CreditPlayer` asks the victim who killed it, so the killer is set first.
    victim->myKiller = BrainFinder::Instance().GetPlayerBrain();
    CreditPlayer(*victim, Mission::DailyEnemyIntoCrusher, Mission::WeeklyEnemyIntoCrusher);
    StartRoutine(WaitForDeath(victim));
}

RigidBody& Crusher::AddAnchor(Vec3 point) {
    RigidBody& anchor =
        Owner().CreateChild("Anchor", Owner().WorldTransform().ToLocal(point)).Add<RigidBody>();
    // As a kinematic child it follows the roller and does not yield to the weight of the body.
    anchor.SetKinematic(true);
    anchor.pushes = true;
    return anchor;
}

Routine Crusher::WaitForDeath(Ref<Brain> crushedBrain) {
    SoundManager::instance->PlayOneShot(*source, SoundManager::kCrusherSound);
    GameSpeed::Instance().SetNormal();
    // The time limit ends the wait for a body that never sinks to a height of -2.
    for (float time = 0; crushedBrain->Position().y > kPitHeight && time < kLongestCrush;
         time += Time::Delta()) {
        co_await NextFrame();
    }

    VfxManager::Instance().PlayCrusherVfx(crushedBrain->Position(), *myCrushVfx);
    crushedBrain->SetDead(true);
    co_await NextFrame();

    // The routine runs on the crusher, so it can still play the sound after the fighter is
    // switched off.
    crushedBrain->FighterRoot().SetActive(false);
    SoundManager::instance->PlayJuicyDeath(crushedBrain->Position());
}

}  // namespace dustup
