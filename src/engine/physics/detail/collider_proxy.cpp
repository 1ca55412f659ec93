/*
 * Mirrors a collider as a Bullet object and answers distance, overlap and cast queries on it.
 * `FollowCollider` rebuilds the shape, pose and bounds when the collider's stamps have changed,
 * and the queries read what it left, so it has to run first. All exact queries rest on
 * `GapBetween`, and `Touches` and `Cast` try the cheap bounds before it. `BeginStep` also notes
 * which body carries the collider.
 */
#include "engine/physics/detail/collider_proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

/// Bullet wraps every shape's core in a margin. A hull's lies outside its corners, so it is kept thin.
constexpr float kHullMargin = 0.02f;

constexpr float kCastTolerance = 1e-3f;
// A cast that has not settled after this many advances counts as a miss.
constexpr int kMostCastAdvances = 32;

/// Measures between the cores, which is far cheaper than finding how deep an overlap goes.
ShapeGap GapBetween(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
                    const btTransform& secondPose) {
    const float margins = first.getMargin() + second.getMargin();
    btGjkEpaSolver2::sResults nearest;
    if (!btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose, ToBullet(kUp), nearest)) {
        const bool firstIsSmaller = first.getAngularMotionDisc() < second.getAngularMotionDisc();
        return {-margins, FromBullet((firstIsSmaller ? firstPose : secondPose).getOrigin()), kUp};
    }

    const Vec3 normal = Normalized(FromBullet(nearest.witnesses[0] - nearest.witnesses[1]));
    // The distance is between cores, so both margins come off it, and the point moves out from the
    // second core to its surface.
    return {nearest.distance - margins, FromBullet(nearest.witnesses[1]) + normal * second.getMargin(),
            normal};
}

/// How far a ray goes before it is in a box, if it gets there.
std::optional<float> DistanceInto(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance) {
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - origin[axis];
        const float toMax = box.max[axis] - origin[axis];
        if (direction[axis] == 0) {
            // A ray parallel to these two sides never crosses them, so it either starts between
            // them or misses. This also avoids dividing by zero.
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // The ray is inside the box only while it is between all three pairs of sides: from the
        // latest entry to the earliest exit. With sides at 2 and 4 and a direction of 1 along x
        // from 0, that is 2 to 4. An origin inside the box gives 0.
        enter = std::max(enter, std::min(toMin / direction[axis], toMax / direction[axis]));
        leave = std::min(leave, std::max(toMin / direction[axis], toMax / direction[axis]));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, uint32_t serial) : collider(collider), serial(serial) {
    object.setCollisionFlags(0);
}

void ColliderProxy::FollowCollider() {
    const uint32_t newStamp = collider.Owner().PoseStamp();
    if (newStamp == poseStamp && collider.revision == revision) return;
    poseStamp = newStamp;
    revision = collider.revision;

    const CollisionShape wanted = collider.WorldShape();
    // `halfSize` is updated before `BuildShape`, which reads it. Mere movement keeps the existing
    // shape.
    if (std::exchange(halfSize, wanted.halfSize) != wanted.halfSize) {
        object.setCollisionShape(&BuildShape(wanted));
        if (body) body->Reweigh();
    }
    object.setWorldTransform(ToBullet(wanted.center, wanted.rotation));

    btVector3 min;
    btVector3 max;
    Shape().getAabb(object.getWorldTransform(), min, max);
    bounds = {FromBullet(min), FromBullet(max)};
}

void ColliderProxy::BeginStep() {
    FollowCollider();

    RigidBody* carrier = collider.Body();
    if (carrier == body) return;
    // Both the body that lost the collider and the one that gained it have to be weighed again.
    if (body) body->Reweigh();
    if (carrier) carrier->Reweigh();
    body = carrier;
}

btConvexShape& ColliderProxy::BuildShape(const CollisionShape& wanted) {
    switch (wanted.kind) {
        case CollisionShape::Kind::Box: return shape.emplace<btBoxShape>(ToBullet(halfSize));
        case CollisionShape::Kind::Sphere: return shape.emplace<btSphereShape>(halfSize.x);
        case CollisionShape::Kind::Capsule:
            // Bullet wants the distance between the centres of the caps, not the full height: a
            // half height of 1 and a radius of 0.3 give 1.4.
            return shape.emplace<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
        case CollisionShape::Kind::Cylinder: return shape.emplace<btCylinderShape>(ToBullet(halfSize));
        case CollisionShape::Kind::Hull: break;
    }

    auto& hull = shape.emplace<btConvexHullShape>();
    hull.setMargin(kHullMargin);
    // Passing `false` puts off the bounds until all points are in, so `recalcLocalAabb` must
    // follow.
    for (const Vec3& corner : wanted.corners) hull.addPoint(ToBullet(corner * halfSize), false);
    hull.recalcLocalAabb();
    return hull;
}

ShapeGap ColliderProxy::GapTo(const ColliderProxy& other) const {
    return GapBetween(Shape(), object.getWorldTransform(), other.Shape(), other.object.getWorldTransform());
}

bool ColliderProxy::Touches(const Bounds& box) const {
    if (!bounds.Overlaps(box)) return false;
    const btBoxShape probe(ToBullet(box.Size() / 2.f));
    return GapBetween(probe, ToBullet(box.Center(), kNoRotation), Shape(), object.getWorldTransform())
               .width <= 0;
}

std::optional<RayHit> ColliderProxy::Cast(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance) const {
    // Skips the empty space before the ball's centre can be near enough to touch.
    const std::optional<float> start = DistanceInto(bounds.Grown(radius), origin, direction, maxDistance);
    if (!start) return std::nullopt;

    // The shape lies wholly behind the plane at its nearest point, so the ball can safely advance to that
    // plane.
    const btSphereShape ball(radius);
    float distance = *start;
    for (int advance = 0; advance < kMostCastAdvances && distance <= maxDistance; ++advance) {
        const btTransform pose = ToBullet(origin + direction * distance, kNoRotation);
        const ShapeGap gap = GapBetween(ball, pose, Shape(), object.getWorldTransform());
        const bool startsInside = distance == 0 && gap.width < -kCastTolerance;
        const float approach = -Dot(direction, gap.normal);
        // A ball that starts well inside the shape does not hit it, nor does one that starts out
        // moving away from it or along it.
        if (startsInside || (distance == 0 && approach <= 0)) break;
        if (gap.width <= kCastTolerance) return RayHit{&collider, gap.point, gap.normal, distance};
        if (approach <= 0) break;

        // The gap is measured along the normal, so a slanting path is longer: a gap of 1
        // approached at 0.5 allows an advance of 2.
        distance += gap.width / approach;
        if (!bounds.Grown(radius + 1).Contains(origin + direction * distance)) break;
    }
    return std::nullopt;
}

}  // namespace dustup
