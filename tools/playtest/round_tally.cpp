/*
 * Counts what happens in a round by comparing the state of each fighter, weapon and fist with what
 * was seen the last time. Observe is meant to run after every frame, because a state that comes
 * and goes between two calls leaves no trace. The file also checks that the motion of all bodies
 * stays finite, and reduces the fighters to one hash by which two runs can be compared.
 */
#include "playtest/round_tally.h"

#include <stdexcept>

#include "content/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/fighters/combat/light_object_physics.h"

namespace dustup {
namespace {

bool IsInDeathVolume(const Brain& fighter) {
    constexpr Vec3 kReach{2, 2, 2};
    Collider* slot[1] = {};
    const Vec3 hips = fighter.MuscleRig->RootBody().Position();
    // A single slot is enough, as only whether anything overlaps matters.
    return !PhysicsWorld::Get().OverlapBox(hips, kReach, slot, LayerMask::Of(kDeathLayer)).empty();
}

void RequireFinite(const Brain& fighter) {
    fighter.FighterRoot().ForEachInChildren<RigidBody>([](const RigidBody& body) {
        if (IsFinite(body.Position()) && IsFinite(body.velocity)) return;
        throw std::runtime_error(fmt::format("the motion of {} is not finite", body.Owner().name));
    });
}

}  // namespace

void RoundTally::Observe() {
    // What is gone from the scene by now may have done its last deed in this frame, so all are remembered.
    World::Get().ForEach<Brain>([this](Brain& fighter) { fighters[fighter]; });
    World::Get().ForEach<LightObjectPhysics>([this](LightObjectPhysics& weapon) { weaponHits[weapon]; });

    for (const auto& entry : fighters) {
        // A key turns empty once its fighter is destroyed, and such entries are passed over.
        if (entry.key) Observe(*entry.key, fighters[*entry.key]);
    }
    for (const auto& entry : weaponHits) {
        if (!entry.key) continue;
        const int hits = entry.key->hitsCounter;
        // Stores the new count and adds the difference: from 3 to 5 adds 2.
        weaponStrikes += hits - std::exchange(weaponHits[*entry.key], hits);
    }
    World::Get().ForEach<HandPhysics>([this](HandPhysics& fist) {
        // Counts only the frame in which the cooldown starts, so one long cooldown is one punch.
        if (!std::exchange(coolingFists[fist], fist.onCoolDown) && fist.onCoolDown) ++punches;
    });
}

void RoundTally::Observe(const Brain& fighter, Condition& before) {
    RequireFinite(fighter);
    const Condition now{fighter.IsKnockedOut(), fighter.Jointed(), fighter.Dead()};
    // A fighter who is knocked out and dead in the same frame counts as a death only.
    if (now.knockedOut && !before.knockedOut && !now.dead) ++knockouts;
    // Any end of being carried counts as a throw, whatever caused it.
    if (before.carried && !now.carried) ++throws;
    if (now.dead && !before.dead) CountDeath(fighter);
    before = now;
}

// The first test that fits decides, so a burning fighter inside the death volume counts as a
// hazard. A player whom no hazard took always counts as fallen and never as counted out.
void RoundTally::CountDeath(const Brain& fighter) {
    if (!fighter.Owner().IsActive() || fighter.Burning || fighter.Stuck) {
        ++deathsByHazard;
    } else if (IsInDeathVolume(fighter) || fighter.IsPlayer()) {
        ++deathsByFall;
    } else {
        ++deathsByCountOut;
    }
}

uint64_t HashFighters() {
    uint64_t hash = 0;
    const auto addBodies = [&](const Brain& fighter) {
        // Each body's hash starts from the one before, so the order of the bodies matters as well
        // as their state. With no fighters the result is 0.
        fighter.FighterRoot().ForEachInChildren<RigidBody>(
            [&](const RigidBody& body) { hash = body.Hash(hash); });
    };
    for (int i = 0; i < ActiveScene().RootCount(); ++i) {
        ActiveScene().RootAt(i).ForEachInChildren<Brain>(addBodies, GameObject::Search::All);
    }
    return hash;
}

}  // namespace dustup
