/*
 * Keeps the pairs of colliders from step to step and tells listeners when they start, go on and
 * stop touching. `Update` matches the new neighbours with the old pairs by key, decides how each
 * pair meets, and measures it. Solid pairs keep a Bullet algorithm with its contact points, and
 * those that press are listed in `pressing`. Endings are queued in `exits` and told by `Report` or
 * `ReportExits`, not where they are found.
 */
#include "engine/physics/detail/contact_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/joint.h"

namespace dustup {
namespace {

/// Solid pairs beyond this many come from the heap.
constexpr int kPooledPairs = 1024;

/// A ghost touches what is this near, as a solid collider resting on something does.
constexpr float kGhostReach = 0.02f;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
}

bool IsDynamic(const RigidBody* body) { return body && !body->IsKinematic(); }
Vec3 VelocityOf(const RigidBody* body) { return body ? body->velocity : kZero; }
bool GroupAllows(const Collider& member, const Collider& other) {
    return !member.group || member.group->Collides(member, other);
}

}  // namespace

ContactPairs::ContactPairs() : algorithms(PoolSizes()), dispatcher(&algorithms) {}

ContactPairs::~ContactPairs() {
    // The algorithms live in the dispatcher's memory, so they must go while it still exists.
    // `previous` needs no release: its entries were either carried over to `pairs` or released by
    // `Update`.
    for (Pair& pair : pairs) Release(pair);
}

// --- Finding ---

void ContactPairs::Update(std::span<const Neighbours> neighbours, std::span<Joint* const> joints) {
    pairs.swap(previous);
    pairs.clear();
    pressing.clear();

    // Both lists are in the order of their keys.
    auto old = previous.begin();
    for (const Neighbours& each : neighbours) {
        const Kind kind = KindOf(each, joints);
        if (kind == Kind::None) continue;

        // A merge of two sorted lists. With old keys 1, 3, 5 and new keys 3, 4, it releases 1,
        // keeps 3, creates 4, and releases 5 after the loop. An old pair whose kind is now `None`
        // is passed over and released in the same way.
        for (; old != previous.end() && old->key < each.key; ++old) Release(*old);
        const bool isKnown = old != previous.end() && old->key == each.key;
        pairs.push_back(isKnown ? *old++ : Pair{each});
        Examine(pairs.back(), kind);
    }
    for (; old != previous.end(); ++old) Release(*old);
}

ContactPairs::Kind ContactPairs::KindOf(const Neighbours& pair, std::span<Joint* const> joints) {
    const Collider& a = pair.a->collider;
    const Collider& b = pair.b->collider;
    // Either group can refuse the pair. One call to `Ignores` is enough, because `Ignore` marks
    // both colliders.
    if (!GroupAllows(a, b) || !GroupAllows(b, a) || a.Ignores(b)) return Kind::None;

    // The order of these tests matters: triggers and ghosts are settled before bodies and joints
    // are looked at, so they report even between jointed bodies or two that are kinematic.
    if (a.isTrigger && b.isTrigger) return a.meetsTriggers && b.meetsTriggers ? Kind::Trigger : Kind::None;
    if (a.isTrigger || b.isTrigger) return Kind::Trigger;
    if (a.isGhost || b.isGhost) return Kind::Ghost;

    const RigidBody* bodyA = pair.a->body;
    const RigidBody* bodyB = pair.b->body;
    // Neither side can be pushed, so there is nothing to solve.
    if (!IsDynamic(bodyA) && !IsDynamic(bodyB)) return Kind::None;
    for (const Joint* joint : joints) {
        if (joint->Ties(bodyA, bodyB)) return Kind::None;
    }
    return Kind::Solid;
}

void ContactPairs::Examine(Pair& pair, Kind kind) {
    std::optional<ShapeGap> contact;
    if (kind == Kind::Solid) {
        contact = FindPressure(pair);
    } else if (const ShapeGap gap = pair.a->GapTo(*pair.b);
               gap.width <= (kind == Kind::Ghost ? kGhostReach : 0)) {
        contact = gap;
    }

    const bool isTrigger = kind == Kind::Trigger;
    // This must come before `touch` is overwritten, since `Part` queues the old one. A pair that
    // changes between trigger and collision thus exits as what it was, and enters anew as what it
    // is.
    if (!contact || isTrigger != pair.touch.isTrigger) Part(pair);
    if (!contact) return;

    pair.touching = true;
    pair.touch = {pair.a->collider, pair.b->collider, isTrigger,
                  contact->point,   contact->normal,  VelocityOf(pair.b->body) - VelocityOf(pair.a->body)};
}

/// Brings a solid pair's contact points up to date, lists them for the solver, and returns the deepest.
std::optional<ShapeGap> ContactPairs::FindPressure(Pair& pair) {
    const auto wrap = [](const btCollisionObject& object) {
        return btCollisionObjectWrapper(nullptr, object.getCollisionShape(), &object,
                                        object.getWorldTransform(), -1, -1);
    };
    const btCollisionObjectWrapper a = wrap(pair.a->object);
    const btCollisionObjectWrapper b = wrap(pair.b->object);
    // Made once and kept with the pair, so that its contact points last from one step to the next.
    if (!pair.algorithm)
        pair.algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);

    btManifoldResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    btPersistentManifold* points = result.getPersistentManifold();
    if (!points || points->getNumContacts() == 0) return std::nullopt;
    // The points belong to the pair's algorithm, so this pointer is good only until the pair is
    // released.
    pressing.push_back({points, pair.a, pair.b});

    const btManifoldPoint* first = &points->getContactPoint(0);
    // Overlap is a negative distance, so the deepest point has the smallest.
    const btManifoldPoint& deepest =
        *std::min_element(first, first + points->getNumContacts(),
                          [](auto& p, auto& q) { return p.getDistance() < q.getDistance(); });
    return ShapeGap{deepest.getDistance(), FromBullet(deepest.m_positionWorldOnB),
                    FromBullet(deepest.m_normalWorldOnB)};
}

// --- Ending ---

void ContactPairs::Remove(const ColliderProxy& proxy) {
    for (Pair& pair : pairs) {
        if (pair.a != &proxy && pair.b != &proxy) continue;
        Release(pair);
        // The entry stays in place, which keeps the keys in order and lets `Report` go on looping
        // if a listener causes this. It is skipped there, as it no longer touches.
        pair.a = pair.b = nullptr;
    }
}

void ContactPairs::Part(Pair& pair) {
    pair.touching = false;
    // Only a pair whose enter was told gets an exit, and only once.
    if (std::exchange(pair.entered, false)) exits.push_back(pair.touch);
}

void ContactPairs::Release(Pair& pair) {
    Part(pair);
    if (btCollisionAlgorithm* algorithm = std::exchange(pair.algorithm, nullptr)) {
        // The dispatcher allocated the algorithm, so it is destroyed in place and its memory
        // handed back, not deleted.
        std::destroy_at(algorithm);
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

// --- Reporting ---

void ContactPairs::Report() {
    ReportExits();
    for (Pair& pair : pairs) {
        // `entered` is set before the listeners are called, so if one of them ends the contact,
        // its exit is still queued.
        if (pair.touching) Tell(pair.touch, std::exchange(pair.entered, true) ? Phase::Stay : Phase::Enter);
    }
    // Tells the exits that listeners caused during the loop above.
    ReportExits();
}

void ContactPairs::ReportExits() {
    // By index and by copy, because a listener may cause more.
    for (size_t i = 0; i < exits.size(); ++i) {
        const Touch exit = exits[i];
        // An exit is dropped if either collider is gone by now.
        if (exit.a && exit.b) Tell(exit, Phase::Exit);
    }
    exits.clear();
}

void ContactPairs::Tell(const Touch& touch, Phase phase) {
    TellOneSide({*touch.a, *touch.b, touch.point, touch.normal, touch.relativeVelocity}, touch.isTrigger,
                phase);
    // The normal points away from b, so it is turned round for b's side: a box on a floor is told
    // up, and the floor down.
    TellOneSide({*touch.b, *touch.a, touch.point, -touch.normal, -touch.relativeVelocity}, touch.isTrigger,
                phase);
}

void ContactPairs::TellOneSide(const Collision& collision, bool isTrigger, Phase phase) {
    using Listener = ContactListener;
    // `phase` is the index into both tables, so they must keep the order of its values.
    static constexpr std::array kOnTrigger{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                           &Listener::OnTriggerExit};
    static constexpr std::array kOnCollision{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                             &Listener::OnCollisionExit};
    const auto tell = [&](Listener& listener) {
        if (isTrigger) {
            (listener.*kOnTrigger[static_cast<size_t>(phase)])(collision.other);
        } else {
            (listener.*kOnCollision[static_cast<size_t>(phase)])(collision);
        }
    };

    const GameObject& object = collision.own.Owner();
    const RigidBody* body = collision.own.Body();
    Listener::TellAll(object, tell);
    // When the body sits on the collider's own object, its listeners have already been told.
    if (body && &body->Owner() != &object) Listener::TellAll(body->Owner(), tell);
}

}  // namespace dustup
