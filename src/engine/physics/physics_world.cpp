/*
 * Owns the stages of the physics step and runs them in a fixed order, and answers queries by going
 * through the collider proxies one by one. Colliders, bodies, joints and constraints register
 * here, and a step carries them from constraint rows and contact pairs through the solver to moved
 * bodies and reports. Constraints may come and go while a step is calling them, which is why a
 * removed one leaves a null behind until the next step begins.
 */
#include "engine/physics/physics_world.h"

#include <stdexcept>

#include "engine/base/lists.h"
#include "engine/physics/detail/broad_phase.h"
#include "engine/physics/detail/contact_pairs.h"
#include "engine/physics/detail/solver.h"
#include "engine/physics/rigid_body.h"

namespace dustup {

struct PhysicsWorld::Stages {
    /// Calls `visit(ColliderProxy&)` for each collider that a query may find, brought up to date.
    void ForEachCandidate(LayerMask layers, QueryTriggers triggers, auto visit) {
        for (const auto& proxy : proxies) {
            // Both filters come before FollowCollider, so that only the proxies a query will visit
            // are brought up to date.
            if (!layers.Has(proxy->collider.Owner().Layer())) continue;
            if (proxy->collider.isTrigger && triggers == QueryTriggers::Ignore) continue;
            proxy->FollowCollider();
            visit(*proxy);
        }
    }

    // Declared first and so destroyed last, after the broad phase and the pairs that were handed
    // these proxies.
    std::vector<std::unique_ptr<ColliderProxy>> proxies;  ///< Oldest first.
    uint32_t proxiesMade = 0;
    BroadPhase broadPhase;
    ContactPairs pairs;
    ConstraintRows rows;
    Solver solver;
};

PhysicsWorld::PhysicsWorld() : stages(std::make_unique<Stages>()) { layersMet.fill(LayerMask::All()); }

// Defined here because the unique_ptr can only delete Stages where that type is complete.
PhysicsWorld::~PhysicsWorld() = default;

// --- Layers ---

int PhysicsWorld::LayerNamed(std::string_view name) {
    const auto found = std::find(layerNames.begin(), layerNames.end(), name);
    if (found != layerNames.end()) return static_cast<int>(found - layerNames.begin());
    if (Count(layerNames) == kLayerCount)
        throw std::length_error(fmt::format("no layer is left for {}", name));

    layerNames.emplace_back(name);
    return Count(layerNames) - 1;
}

// Marks both layers' masks, so that the answer is the same whichever of the two is asked. Both
// numbers must be below kLayerCount.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    const auto mark = [collide](LayerMask& met, int layer) {
        met = collide ? met | LayerMask::Of(layer) : met & ~LayerMask::Of(layer);
    };
    mark(layersMet[a], b);
    mark(layersMet[b], a);
}

// --- Queries ---

std::optional<RayHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask layers, QueryTriggers triggers) {
    direction = Normalized(direction);
    if (direction == kZero) return std::nullopt;

    std::optional<RayHit> nearest;
    stages->ForEachCandidate(layers, triggers, [&](const ColliderProxy& proxy) {
        // Each hit shortens the reach for the colliders still to come. With a limit of 10 and a
        // hit at 6, the next cast goes no farther than 6.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const auto hit = proxy.Cast(origin, radius, direction, reach)) nearest = hit;
    });
    return nearest;
}

std::span<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfSize, std::span<Collider*> slots,
                                              LayerMask layers, QueryTriggers triggers) {
    const Bounds box{center - halfSize, center + halfSize};
    size_t filled = 0;
    stages->ForEachCandidate(layers, triggers, [&](const ColliderProxy& proxy) {
        // Once the slots are full, further colliders are left out without notice, so the oldest
        // are the ones kept.
        if (filled < slots.size() && proxy.Touches(box)) slots[filled++] = &proxy.collider;
    });
    return slots.first(filled);
}

// Each body's hash is fed into the next, so the order in which bodies were added counts as well as
// their state.
uint64_t PhysicsWorld::StateHash() const {
    uint64_t hash = 0;
    for (const RigidBody* body : bodies) hash = body->Hash(hash);
    return hash;
}

// --- Members ---

void PhysicsWorld::Add(Constraint& constraint) { constraints.push_back(&constraint); }

void PhysicsWorld::Remove(Constraint& constraint) {
    // Erasing would shift the later constraints down under a ForEachConstraint in progress, which
    // would then skip one.
    std::replace(constraints.begin(), constraints.end(), &constraint, static_cast<Constraint*>(nullptr));
}

void PhysicsWorld::Add(Collider& collider) {
    // The proxy lives on the heap, so its address holds while the list grows. Numbers start at 1
    // and are not handed out again when a collider goes.
    stages->proxies.push_back(std::make_unique<ColliderProxy>(collider, ++stages->proxiesMade));
    stages->broadPhase.Add(*stages->proxies.back());
}

// The collider must be one that was added. The broad phase and the pairs let go of its proxy
// before the erase destroys it, and erasing in place keeps the rest oldest first.
void PhysicsWorld::Remove(Collider& collider) {
    auto& proxies = stages->proxies;
    const auto proxy = std::find_if(proxies.begin(), proxies.end(),
                                    [&](auto& each) { return &each->collider == &collider; });
    stages->broadPhase.Remove(**proxy);
    stages->pairs.Remove(**proxy);
    proxies.erase(proxy);
}

void PhysicsWorld::Add(RigidBody& body) { bodies.push_back(&body); }
void PhysicsWorld::Remove(RigidBody& body) { RemoveFirst(bodies, &body); }
void PhysicsWorld::AddJoint(Joint& joint) { joints.push_back(&joint); }
void PhysicsWorld::RemoveJoint(Joint& joint) { RemoveFirst(joints, &joint); }
void PhysicsWorld::ReportExits() { stages->pairs.ReportExits(); }

// --- The step ---

void PhysicsWorld::ForEachConstraint(auto visit) {
    // By index, because the visit may add and remove constraints.
    for (size_t i = 0; i < constraints.size(); ++i) {
        // A null here was removed since the step began, perhaps by an earlier visit of this same
        // pass. One added during a pass is reached at its end.
        if (constraints[i]) Guarded("a constraint", [&] { visit(*constraints[i]); });
    }
}

void PhysicsWorld::Step() {
    Stages& the = *stages;
    // Gaps are closed here, before any pass over the constraints has begun.
    std::erase(constraints, nullptr);
    ForEachConstraint([](Constraint& constraint) { constraint.BeforeStep(); });

    for (const auto& proxy : the.proxies) proxy->BeginStep();
    for (RigidBody* body : bodies) body->BeginStep(gravity);
    the.rows.Clear();
    // Must precede the update of the pairs: it is in ListRows that a joint settles which two
    // bodies it ties, and the pairs are handed the joints to take that into account.
    ForEachConstraint([&](Constraint& constraint) { constraint.ListRows(the.rows); });

    the.pairs.Update(the.broadPhase.FindNeighbours(layersMet), joints);
    the.solver.Solve(bodies, the.rows, the.pairs.Pressing());
    MoveBodies();

    // Needs the impulses that the solve wrote into the rows. Joints therefore break before
    // contacts are reported.
    ForEachConstraint([&](Constraint& constraint) { constraint.AfterStep(the.rows); });
    the.pairs.Report();
}

/// From the roots down, or a body's move would carry off those nested in it.
void PhysicsWorld::MoveBodies() {
    // The first pass finds the deepest body while it moves the roots, and so sets how many passes
    // follow. Depths of 0 and 2 take three passes, the middle one moving nothing.
    for (int depth = 0, deepest = 0; depth <= deepest; ++depth) {
        for (RigidBody* body : bodies) {
            if (body->kinematic) continue;
            deepest = std::max(deepest, body->depth);
            if (body->depth == depth) body->EndStep();
        }
    }
}

}  // namespace dustup
