/*
 * Launches a plate under a fighter that touches it, and sets such traps out in a row. Contact
 * leads to Launch, which tosses the victim and raises `activated`; the flag blocks further
 * launches and turns the plate's colliders into ghosts until the tween completes and clears it.
 * The placer leaves its first child where it is and measures the others from it.
 */
#include "game/levels/launchers/spring_trap.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/joint.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/levels/victims.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kSlowestToss = 5;
constexpr int kFastestToss = 14;
constexpr float kPlateReach = 10;

}  // namespace

void SpringTrap::OnCreate() {
    SoundingPiece::OnCreate();
    Owner().GetOrAdd<RigidBody>().SetKinematic(true);
    if (auto* joint = Get<ConfigurableJoint>()) joint->Destroy();
}

void SpringTrap::OnCollisionStay(const Collision& collision) {
    if (activated) return;
    Brain* victim = BrainFinder::FindBrainByRoot(collision.other.Owner());
    // Contact is tested for as long as it lasts, so a jointed fighter can still be launched later,
    // once it is free and still touching.
    if (victim && !victim->Jointed()) Launch(*victim);
}

void SpringTrap::Launch(Brain& victim) {
    CreditPlayer(victim, Mission::DailyEnemyIntoTrap, Mission::WeeklyEnemyIntoTrap);
    Toss(victim, kSlowestToss, kFastestToss);

    // The effect takes the victim's x and z, but the plate's height.
    PlayAt(*vfx, WithY(victim.Position(), Position().y));
    SoundManager::instance->PlayRandomSpringTrap(*source);
    SetActivated(true);
    StartTween(kTossTime).LocalMoveYTo(kPlateReach).With(Ease::Punch).OnComplete([this] {
        SetActivated(false);
    });
}

void SpringTrap::SetActivated(bool value) {
    activated = value;

    // The plate outruns its victim. If it were solid it would tear through the body, or swat it back down.
    Owner().ForEachInChildren<Collider>([value](Collider& plate) { plate.isGhost = value; });
}

void StudiumTrapsPlacer::OnStart() {
    for (int i = 1; i < Owner().ChildCount(); ++i) {
        GameObject& trap = Owner().Child(i);
        // With `space` at (3, 0, 0), the child at index 2 stands 6 units along x from the first.
        trap.SetLocalPosition(Owner().Child(0).LocalPosition() + space * static_cast<float>(i));
        trap.name = fmt::format("Trap_{}", i);
    }
}

}  // namespace dustup
