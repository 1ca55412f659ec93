#pragma once

#include <vector>

#include "engine/base/math.h"

namespace dustup {

class RigidBody;

/// One way in which two bodies can move against each other, in world space. Its velocity is
/// `Dot(linear, vA - vB) + Dot(angularA, wA) + Dot(angularB, wB)`.
struct Freedom {
    Vec3 linear;
    Vec3 angularA;
    Vec3 angularB;

    /// A turning about `axis` against B.
    static Freedom Turn(Vec3 axis) { return {kZero, axis, -axis}; }

    /// A point of A sliding along `axis` against a point of B. The arms reach them from the centres of mass.
    static Freedom Slide(Vec3 axis, Vec3 armA = kZero, Vec3 armB = kZero) {
        return {axis, Cross(armA, axis), -Cross(armB, axis)};
    }
};

struct RowSpring {
    float stiffness;
    float damping;
    float maxForce = kInfinity;
};

/// What the solver is to enforce in this step, besides contacts. It is listed afresh for every step.
/// Rows are solved in the order listed, so where they disagree the later ones come nearer to having their
/// way.
class ConstraintRows {
public:
    struct Row {
        Freedom freedom;
        float velocity;
        float compliance;
        float minImpulse;
        float maxImpulse;
        float impulse = 0;  ///< What it took, once the step is solved.
    };

    /// A run of rows between the same two bodies.
    struct Link {
        RigidBody* a;
        RigidBody* b;
        int firstRow;
        int rowCount;
    };

    /// The rows that follow act between these two. With no `b`, they hold `a` to the world.
    void Connect(RigidBody& a, RigidBody* b = nullptr) { links.push_back({&a, b, Count(), 0}); }

    /// Brings a freedom to `velocity` with whatever impulse that takes, within the bounds.
    void Hard(const Freedom& freedom, float velocity, float minImpulse = -kInfinity,
              float maxImpulse = kInfinity) {
        Add({freedom, velocity, 0, minImpulse, maxImpulse});
    }

    /// Pulls a freedom towards a target that is `error` ahead and moves at `velocity`. However stiff the
    /// spring, it is stable.
    void Soft(const Freedom& freedom, const RowSpring& spring, float error, float velocity = 0);

    /// Holds a point of A to a point of B, closing that fraction of the gap between them in this step.
    void Pivot(Vec3 pointOnA, Vec3 pointOnB, float correction);

    int Count() const { return static_cast<int>(rows.size()); }
    float ImpulseOf(int row) const { return rows[row].impulse; }

private:
    friend class PhysicsWorld;
    friend class Solver;

    void Add(const Row& row) {
        rows.push_back(row);
        ++links.back().rowCount;
    }
    void Clear();

    std::vector<Row> rows;
    std::vector<Link> links;
};

/// A mix-in for whatever takes part in the physics step itself: joints, muscles.
/// Add it to the `PhysicsWorld` when it is enabled, and remove it when it is disabled.
class Constraint {
public:
    /// Comes after every `FixedUpdate`. It may still move things, and switch them on and off.
    virtual void BeforeStep() {}

    /// May change velocities, and nothing else about the scene.
    virtual void ListRows(ConstraintRows& rows) = 0;

    /// The bodies have moved, and the contacts are yet to be reported.
    virtual void AfterStep(const ConstraintRows& /*solved*/) {}

protected:
    ~Constraint() = default;
};

}  // namespace dustup
