#include "engine/physics/collider.h"

#include "engine/base/lists.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

/// Something scaled to nothing keeps this much, so that it still has an inside.
constexpr float kLeastHalfSize = 1e-3f;

bool IsAtOrUnderDoomed(const GameObject* object) {
    return object && (object->IsDoomed() || IsAtOrUnderDoomed(object->Parent()));
}

}  // namespace

void Collider::SetCenter(Vec3 newCenter) {
    if (std::exchange(center, newCenter) != newCenter) Reshape();
}

RigidBody* Collider::Body() const { return RigidBody::Carrying(Owner()); }

void Collider::Ignore(Collider& other, bool ignore) {
    const auto mark = [ignore](RefList<Collider>& list, Collider& subject) {
        std::erase_if(list, [&](const Ref<Collider>& each) { return !each || each == &subject; });
        if (ignore) list.push_back(subject);
    };
    mark(ignored, other);
    mark(other.ignored, *this);
}

bool Collider::Ignores(const Collider& other) const { return Contains(ignored, &other); }

CollisionShape Collider::WorldShape() const {
    const Transform& pose = Owner().WorldTransform();
    CollisionShape shape = ShapeAtScale(glm::abs(pose.scale));
    shape.halfSize = glm::max(shape.halfSize, kLeastHalfSize);
    shape.center = pose.ToWorld(center);
    shape.rotation = pose.rotation * shape.rotation;
    return shape;
}

void Collider::Reshape() {
    ++revision;
    if (RigidBody* body = Body()) body->Reweigh();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    Reshape();
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    Reshape();
}

void Collider::OnDestroy() {
    // It will be gone by the next step. When a whole scene goes, there is nobody left to tell.
    if (IsDoomed() || IsAtOrUnderDoomed(&Owner())) PhysicsWorld::Get().ReportExits();
}

}  // namespace dustup
