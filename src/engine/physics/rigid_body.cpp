/*
 * Moves one body through a physics step and works out its centre of mass and inertia from its
 * colliders. Forces gather between steps; BeginStep notes the pose and turns them into velocity,
 * or measures the velocity of a kinematic body that pushes. EndStep carries the noted pose along
 * the velocities it then finds, so whatever changes them in between shapes the move. The mass
 * balance is cached in the object's own space and weighed again once Reweigh has dropped it.
 */
#include "engine/physics/rigid_body.h"

#include <cstring>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace dustup {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestTurnInAStep = kPi / 4;

/// That of a ball one unit across, for a body with no solid collider.
constexpr Vec3 kShapelessInertia{0.1f};

/// The moments of a shape of mass 1 about three axes through a point.
Vec3 UnitInertiaAbout(const CollisionShape& shape, Vec3 point, Quat axes) {
    const Mat3 turn = glm::mat3_cast(Inverse(axes) * shape.rotation);
    const Vec3 offset = Inverse(axes) * (shape.center - point);
    // Squaring the entries of the rotation gives the moments about the body's axes from those
    // about the shape's own. The rest is the parallel axis theorem: an offset of (3, 0, 0) adds
    // (0, 9, 9). Products of inertia are left out.
    return glm::matrixCompMult(turn, turn) * shape.UnitInertia() + LengthSquared(offset) - offset * offset;
}

uint64_t Mixed(uint64_t hash, float value) {
    constexpr uint64_t kPrime = 0x100000001B3;
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    hash = (hash ^ bits) * kPrime;
    // Multiplying carries a change only towards the higher bits, so the upper half is folded back
    // into the lower.
    return hash ^ (hash >> 32);
}

}  // namespace

RigidBody* RigidBody::Carrying(const GameObject& object) {
    for (const GameObject* each = &object; each; each = each->Parent()) {
        RigidBody* body = each->Get<RigidBody>();
        // A disabled body is passed over, and the search goes on to the next one above.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

// The lower limit keeps the divisions by mass finite.
void RigidBody::SetMass(float newMass) { mass = std::max(newMass, kLeastMass); }

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return;
    Stop();
    acceleration = angularAcceleration = kZero;
    // A sighting from an earlier kinematic spell would make the whole way since then look like one
    // move.
    lastSighting.reset();
}

Vec3 RigidBody::Inertia() const {
    const Vec3 moments = Balance().unitInertia * mass;
    if (isotropicFactor <= 0) return moments;
    // Moments of (1, 2, 3) with a factor of 2 become 4 about every axis.
    return Vec3(isotropicFactor * (moments.x + moments.y + moments.z) / 3);
}

void RigidBody::AddForce(Vec3 amount, ForceMode mode) {
    if (kinematic) return;
    // With a mass of 2, an impulse of 10 adds 5 to the velocity now, while a force of 10 adds 5 to
    // the acceleration that the next step uses.
    if (mode != ForceMode::Acceleration) amount /= mass;
    (mode == ForceMode::Impulse ? velocity : acceleration) += amount;
}

void RigidBody::AddTorque(Vec3 amount, ForceMode mode) {
    if (kinematic) return;
    // The moments hold only along the body's own axes, so the torque is turned into them, divided
    // axis by axis and turned back.
    if (mode != ForceMode::Acceleration) amount = Rotation() * (Inverse(Rotation()) * amount / Inertia());
    (mode == ForceMode::Impulse ? angularVelocity : angularAcceleration) += amount;
}

uint64_t RigidBody::Hash(uint64_t hash) const {
    const Quat rotation = Rotation();
    for (const Vec3& part :
         {Position(), Vec3(rotation.x, rotation.y, rotation.z), velocity, angularVelocity}) {
        for (int axis = 0; axis < 3; ++axis) hash = Mixed(hash, part[axis]);
    }
    return hash;
}

void RigidBody::OnEnable() {
    Reweigh();
    lastSighting.reset();
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

// --- Mass ---

const RigidBody::MassBalance& RigidBody::Balance() const {
    // Colliders that sleep do not announce themselves.
    if (!balance || !IsLive()) balance = Weigh();
    // The reference is into the cache, which Reweigh empties, so it must not be kept.
    return *balance;
}

// Takes two passes, because the moments are about a centre that only the first pass can find.
RigidBody::MassBalance RigidBody::Weigh() const {
    const auto forEachSolid = [this](auto visit) {
        Owner().ForEachInChildren<Collider>([&](const Collider& collider) {
            // A collider below this object may belong to another body nearer to it, which then
            // carries its mass.
            if (collider.isTrigger || !collider.IsEnabled() || collider.Body() != this) return;
            const CollisionShape shape = collider.WorldShape();
            // The product of the half sizes serves as bulk for every shape. Only shares of the
            // total matter: bulks of 1 and 3 get a quarter and three quarters of the mass.
            visit(shape, shape.halfSize.x * shape.halfSize.y * shape.halfSize.z);
        });
    };

    float totalBulk = 0;
    Vec3 moment;
    forEachSolid([&](const CollisionShape& shape, float bulk) {
        totalBulk += bulk;
        moment += (shape.center - Position()) * bulk;
    });
    // Without bulk there is nothing to divide by, so the centre falls on the object's origin.
    if (totalBulk == 0) return {kZero, kShapelessInertia};

    const Vec3 center = Position() + moment / totalBulk;
    Vec3 unitInertia;
    forEachSolid([&](const CollisionShape& shape, float bulk) {
        unitInertia += UnitInertiaAbout(shape, center, Rotation()) * (bulk / totalBulk);
    });
    // In the object's space the centre stays right while the object moves, which is what allows
    // caching it.
    return {Owner().WorldTransform().ToLocal(center), unitInertia};
}

// --- The step ---

void RigidBody::BeginStep(Vec3 gravity) {
    stepCenter = kinematic ? Position() : CenterOfMass();
    stepRotation = Rotation();
    depth = 0;
    for (const GameObject* above = Owner().Parent(); above; above = above->Parent()) ++depth;

    if (!kinematic) {
        Accelerate(gravity);
    } else if (pushes) {
        MeasureVelocity();
    }
}

void RigidBody::Accelerate(Vec3 gravity) {
    velocity += (std::exchange(acceleration, kZero) + (useGravity ? gravity : kZero)) * kStep;
    // Dividing slows the body without ever reversing it, however strong the damping: a product of
    // 1 halves the speed.
    velocity = ClampLength(velocity / (1 + linearDamping * kStep), maxSpeed);

    angularVelocity += std::exchange(angularAcceleration, kZero) * kStep;
    angularVelocity =
        ClampLength(angularVelocity / (1 + angularDamping * kStep), freezeRotation ? 0 : maxSpin);
}

/// The rules move things once a frame, so the velocity is measured once a frame and holds for all its steps.
void RigidBody::MeasureVelocity() {
    if (lastSighting && lastSighting->frame == Time::FrameCount()) return;

    Stop();
    if (lastSighting) {
        // If three steps were counted since the last sighting, the way is spread over three step
        // lengths.
        const float seconds = static_cast<float>(Time::StepCount() - lastSighting->step) * kStep;
        velocity = (stepCenter - lastSighting->center) / seconds;
        angularVelocity = RotationVector(stepRotation * Inverse(lastSighting->rotation)) / seconds;
    }
    // A jump faster than the limit counts as a teleport and strikes nothing. The sighting is still
    // renewed, so the next measurement starts from the new place.
    const bool wasTeleported = Length(velocity) > maxSpeed;
    if (wasTeleported) Stop();
    lastSighting = {stepCenter, stepRotation, Time::FrameCount(), Time::StepCount()};
}

void RigidBody::EndStep() {
    // Limits the turn of this step alone; the angular velocity keeps its value.
    const Vec3 turn = ClampLength(angularVelocity * kStep, kGreatestTurnInAStep);
    const Quat rotation = glm::normalize(FromRotationVector(turn) * stepRotation);
    // The step moved the centre of mass, but the pose is that of the object's origin, so the
    // offset between them is taken off as the new rotation turns it. This relies on stepCenter
    // being the centre of mass, as it is for a body that is not kinematic.
    const Vec3 toCenter = rotation * (Owner().WorldTransform().scale * Balance().center);
    Owner().SetSimulatedPose(stepCenter + velocity * kStep - toCenter, rotation);
}

}  // namespace dustup
