/*
 * Looks for something to pick up around the sensor in each frame in which its fighter is ready.
 * Update collects nearby colliders, takes a light object directly, and passes a fighter to
 * TryToLift, which takes only a helpless one. Both ways end in SetGrab on the fighter's own brain,
 * reached through the triggers component found among the parents.
 */
#include "game/fighters/combat/pick_up_physics.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/character_triggers.h"

namespace dustup {
namespace {

// Half sizes, so the box measures 4 units along each side.
constexpr Vec3 kHalfReach{2, 2, 2};
constexpr size_t kMostSeen = 4;

}  // namespace

void PickUpPhysics::OnCreate() { MyTriggers = Owner().GetInParents<CharacterTriggers>(); }

bool PickUpPhysics::IsReadyToGrab() const {
    const Brain& me = *MyTriggers->myBrain;
    return !me.Grabbing() && me.IsStanding() &&
           MyTriggers->timeSinceLastGrab >= LevelManager::Instance().Data.GrabInterval;
}

void PickUpPhysics::Update() {
    if (!IsReadyToGrab()) return;

    Brain& me = *MyTriggers->myBrain;
    // The slots start out null, and those that the query leaves unfilled are passed over below. At
    // most four colliders are looked at in a frame.
    std::array<Collider*, kMostSeen> overlappedColliders{};
    const auto TriggerInteraction = disabledCapsule ? QueryTriggers::Report : QueryTriggers::Ignore;
    PhysicsWorld::Get().OverlapBox(Position(), kHalfReach, overlappedColliders, PickUpMask,
                                   TriggerInteraction);

    for (Collider* seen : overlappedColliders) {
        // An earlier pass may have filled the hands, so this is asked again before each collider.
        if (me.Grabbing()) return;
        const GrabbableObject* grabbable =
            seen && &seen->Owner() != &me.Owner() ? seen->Get<GrabbableObject>() : nullptr;
        if (!grabbable) continue;

        if (grabbable->Type == Grabbable::Light)
            me.SetGrab(Grabbable::Light, seen->Require<RigidBody>(), nullptr);
        if (grabbable->Type == Grabbable::Character && !TryToLift(seen->Require<Brain>())) return;
    }
}

bool PickUpPhysics::TryToLift(Brain& victim) {
    const bool helpless = victim.IsKnockedOut() && !victim.Jointed() && !victim.Dead() && !victim.Grabbing();
    // Set or cleared before the grab, so that no earlier victim lingers here after a refusal.
    MyTriggers->otherBrain = helpless ? &victim : nullptr;
    if (helpless) MyTriggers->myBrain->SetGrab(Grabbable::Character, *victim.GrabHandleRb, &victim);
    return helpless;
}

}  // namespace dustup
