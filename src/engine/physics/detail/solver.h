#pragma once

#include <deque>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/constraint.h"
#include "engine/physics/detail/collider_proxy.h"

namespace dustup {

/// Two solid colliders that touch.
struct PressingContact {
    btPersistentManifold* points;
    const ColliderProxy* a;
    const ColliderProxy* b;
};

/// Finds the velocities that honour the rows and the contacts. Bullet's solver works on stand-ins that are
/// filled in for each step, so there is no second copy of the world to keep true.
class Solver : private btSequentialImpulseConstraintSolver {
public:
    Solver();

    void Solve(std::span<RigidBody* const> bodies, ConstraintRows& rows,
               std::span<const PressingContact> contacts);

private:
    /// A run of rows in the form that Bullet takes.
    class LinkAdapter : public btTypedConstraint {
    public:
        LinkAdapter(btRigidBody& a, btRigidBody& b, std::span<const ConstraintRows::Row> rows)
            : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b), rows(rows) {}

        void getInfo1(btConstraintInfo1* info) override;
        void getInfo2(btConstraintInfo2* info) override;
        void setParam(int, btScalar, int) override {}
        btScalar getParam(int, int) const override { return 0; }

    private:
        std::span<const ConstraintRows::Row> rows;
    };

    btRigidBody& StandInFor(const RigidBody* body);
    void LoadBodies(std::span<RigidBody* const> bodies);
    void LoadRows(const ConstraintRows& rows);
    void LoadContacts(std::span<const PressingContact> contacts);
    void MendCompliance();

    btContactSolverInfo settings;
    btRigidBody ground{0, nullptr, nullptr};
    std::deque<btRigidBody> standIns;
    std::vector<LinkAdapter> links;

    // The lists that Bullet is handed.
    std::vector<btCollisionObject*> bodyList;
    std::vector<btTypedConstraint*> linkList;
    std::vector<btPersistentManifold*> contactList;
};

}  // namespace dustup
