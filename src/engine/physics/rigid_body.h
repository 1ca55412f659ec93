#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace dustup {

enum class ForceMode {
    Force,         ///< Acts for the next step.
    Acceleration,  ///< Likewise, whatever the mass.
    Impulse,       ///< Changes the velocity at once.
};

/// Has the simulation move its object. The object's pose is the body's: moving the object or an ancestor
/// carries the body along and leaves its velocity alone, which is how things ride on vehicles.
class RigidBody : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    explicit RigidBody(float mass = 1) { SetMass(mass); }

    /// The nearest enabled body at or above an object, or null.
    static RigidBody* Carrying(const GameObject& object);

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.

    /// Both limits are applied once a step, before the solve, so a joint or a blow can briefly exceed them.
    float maxSpeed = 100;
    float maxSpin = 15;

    float linearDamping = 0;  ///< The rate, per second, at which it loses speed.
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;

    /// Whether, while kinematic, it strikes things with the velocity at which its object is being moved.
    /// Leave it off on whatever carries its riders as children: they would be moved twice.
    bool pushes = false;

    float Mass() const { return mass; }
    void SetMass(float newMass);

    /// A kinematic body moves only with its object, and yields to nothing. A change brings it to rest.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    /// In world space. This and the inertia follow from its solid colliders, also while the scene sleeps.
    Vec3 CenterOfMass() const { return Owner().WorldTransform().ToWorld(Balance().center); }

    /// The moments about its own axes.
    Vec3 Inertia() const;

    /// Gives it one moment about every axis: `factor` times the mean. Chains of such bodies are far steadier.
    void SetIsotropicInertia(float factor) { isotropicFactor = factor; }

    /// Neither does anything to a kinematic body.
    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 amount, ForceMode mode = ForceMode::Force);

    void Stop() { velocity = angularVelocity = kZero; }

    /// Folds its pose and motion into a hash, bit for bit.
    uint64_t Hash(uint64_t hash = 0) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class ColliderProxy;
    friend class PhysicsWorld;
    friend class Solver;

    struct MassBalance {
        Vec3 center;  ///< In its object's space.
        Vec3 unitInertia;
    };

    /// Where a pushing body was when it was last measured.
    struct Sighting {
        Vec3 center;
        Quat rotation;
        uint64_t frame;
        uint64_t step;
    };

    const MassBalance& Balance() const;
    MassBalance Weigh() const;
    void Reweigh() { balance.reset(); }

    void BeginStep(Vec3 gravity);
    void Accelerate(Vec3 gravity);
    void MeasureVelocity();
    void EndStep();

    float mass = 1;
    float isotropicFactor = 0;
    bool kinematic = false;
    mutable std::optional<MassBalance> balance;

    Vec3 acceleration;  ///< Gathered for the next step.
    Vec3 angularAcceleration;
    std::optional<Sighting> lastSighting;

    // As the step began.
    Vec3 stepCenter;
    Quat stepRotation;
    int depth = 0;  ///< How many ancestors its object has.
    int solverIndex = 0;
};

}  // namespace dustup
