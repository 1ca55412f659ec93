/*
 * Keeps a reserve bot parked high up until bringAi drops it at the place it had in the scene.
 * OnCreate must note that place before it moves the fighter away; the level's start makes the body
 * kinematic, and bringAi undoes that.
 */
#include "game/fighters/ai/ai_runtime.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/ai_brain.h"

namespace dustup {
namespace {

constexpr Vec3 kParkingPlace{0, 2000, 0};
constexpr float kRootDropHeight = 3;
constexpr float kBodyDropHeight = 2;

}  // namespace

void AiRuntime::OnCreate() {
    myBrain = Get<AiBrain>();
    spawnPosition = myBrain->FighterRoot().Position();
    myBrain->FighterRoot().SetPosition(kParkingPlace);
    // It stays off through the drop, until WalkOnceLanded finds ground below.
    if (NavAgent* agent = Get<NavAgent>()) agent->SetEnabled(false);
}

void AiRuntime::OnStart() {
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &AiRuntime::SetKinematic);
}

void AiRuntime::SetKinematic() {
    myBrain->MuscleRig->SetMode(RigMode::Kinematic);
    Require<RigidBody>().SetKinematic(true);
}

void AiRuntime::bringAi() {
    waiting = false;
    myBrain->FighterRoot().SetPosition(spawnPosition + kUp * kRootDropHeight);
    // For a spawn height of 1, the root goes to 4 and this body to 3.
    Owner().SetPosition(spawnPosition + kUp * kBodyDropHeight);

    Require<RigidBody>().SetKinematic(false);
    Require<RigidBody>().velocity = kZero;
    myBrain->MuscleRig->SetMode(RigMode::Active);
    StartRoutine(myBrain->WalkOnceLanded());
}

}  // namespace dustup
