#include "engine/physics/detail/solver.h"

#include "engine/base/lists.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr int kIterations = 10;

/// The share of an overlap that a step removes. More makes piled limbs jump.
constexpr float kContactCorrection = 0.1f;

/// However deep an overlap, the two are pushed apart no faster than this.
constexpr float kFastestDepenetration = 20;
constexpr float kDeepestOverlap = kFastestDepenetration * Time::kFixedStep / kContactCorrection;

/// Slower impacts do not bounce, so that things come to rest.
constexpr float kSlowestBounce = 1;

/// The upward share of a surface's normal, below which it is a wall.
constexpr float kSteepestFloor = 0.5f;

/// A body that never turns is a walker. Its velocity is set afresh in every frame, which would press it to a
/// wall hard enough to hang there.
bool IsWalkerAgainstScenery(const RigidBody* body, const RigidBody* other) {
    return body && body->freezeRotation && (!other || other->IsKinematic());
}

void Write(btScalar* destination, Vec3 v) { std::copy_n(&v.x, 3, destination); }

}  // namespace

Solver::Solver() {
    settings.m_timeStep = Time::kFixedStep;
    settings.m_numIterations = kIterations;
    settings.m_erp2 = kContactCorrection;
    settings.m_splitImpulse = false;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
}

void Solver::Solve(std::span<RigidBody* const> bodies, ConstraintRows& rows,
                   std::span<const PressingContact> contacts) {
    LoadBodies(bodies);
    LoadRows(rows);
    LoadContacts(contacts);

    const auto run = [&](auto stage) {
        (this->*stage)(bodyList.data(), Count(bodyList), contactList.data(), Count(contactList),
                       linkList.data(), Count(linkList), settings, nullptr);
    };
    run(&Solver::solveGroupCacheFriendlySetup);
    MendCompliance();
    run(&Solver::solveGroupCacheFriendlyIterations);
    for (int i = 0; i < rows.Count(); ++i)
        rows.rows[i].impulse = m_tmpSolverNonContactConstraintPool[i].m_appliedImpulse;
    solveGroupCacheFriendlyFinish(bodyList.data(), Count(bodyList), settings);

    for (const PressingContact& contact : contacts)
        contact.points->setBodies(&contact.a->object, &contact.b->object);
    for (RigidBody* body : bodies) {
        if (body->kinematic) continue;
        body->velocity = FromBullet(StandInFor(body).getLinearVelocity());
        body->angularVelocity = FromBullet(StandInFor(body).getAngularVelocity());
    }
}

btRigidBody& Solver::StandInFor(const RigidBody* body) {
    const bool moves = body && body->IsLive() && (!body->kinematic || body->pushes);
    return moves ? standIns[body->solverIndex] : ground;
}

void Solver::LoadBodies(std::span<RigidBody* const> bodies) {
    bodyList.clear();
    for (RigidBody* body : bodies) {
        if (body->kinematic && !body->pushes) continue;

        body->solverIndex = Count(bodyList);
        if (standIns.size() == bodyList.size()) standIns.emplace_back(0.f, nullptr, nullptr).setFlags(0);
        btRigidBody& standIn = standIns[bodyList.size()];
        bodyList.push_back(&standIn);

        // To Bullet, a mass or an inertia of zero is an infinite one.
        const bool turns = !body->kinematic && !body->freezeRotation;
        standIn.setMassProps(body->kinematic ? 0 : body->mass, ToBullet(turns ? body->Inertia() : kZero));
        standIn.setCollisionFlags(body->kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
        standIn.setWorldArrayIndex(body->solverIndex);
        standIn.setWorldTransform(ToBullet(body->stepCenter, body->stepRotation));
        standIn.updateInertiaTensor();
        standIn.setLinearVelocity(ToBullet(body->velocity));
        standIn.setAngularVelocity(ToBullet(body->angularVelocity));
    }
}

void Solver::LoadRows(const ConstraintRows& rows) {
    links.clear();
    for (const ConstraintRows::Link& link : rows.links) {
        links.emplace_back(StandInFor(link.a), StandInFor(link.b),
                           std::span(rows.rows).subspan(link.firstRow, link.rowCount));
    }
    linkList.clear();
    for (LinkAdapter& link : links) linkList.push_back(&link);
}

/// The points were found between colliders. For as long as the solve lasts, they are between the bodies.
void Solver::LoadContacts(std::span<const PressingContact> contacts) {
    contactList.clear();
    for (const PressingContact& contact : contacts) {
        contact.points->setBodies(&StandInFor(contact.a->body), &StandInFor(contact.b->body));
        contactList.push_back(contact.points);

        const Collider& a = contact.a->collider;
        const Collider& b = contact.b->collider;
        const bool slipsOnWalls =
            IsWalkerAgainstScenery(a.Body(), b.Body()) || IsWalkerAgainstScenery(b.Body(), a.Body());
        for (int i = 0; i < contact.points->getNumContacts(); ++i) {
            btManifoldPoint& point = contact.points->getContactPoint(i);
            const bool slips = slipsOnWalls && std::abs(point.m_normalWorldOnB.y()) < kSteepestFloor;
            point.m_combinedFriction = slips ? 0 : a.friction * b.friction;
            point.m_combinedRestitution = std::max(a.bounce, b.bounce);
            point.setDistance(std::max(point.getDistance(), -kDeepestOverlap));
        }
    }
}

/// Bullet leaves a row's compliance out of its effective mass, and soft rows then explode. This puts it in.
void Solver::MendCompliance() {
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        const float softness = row.m_cfm * row.m_jacDiagABInv;
        const float share = 1 / (1 + softness);
        row.m_rhs *= share;
        row.m_jacDiagABInv *= share;
        row.m_cfm = softness * share;
    }
}

void Solver::LinkAdapter::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = Count(rows);
    info->nub = 0;
}

void Solver::LinkAdapter::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const ConstraintRows::Row& row : rows) {
        Write(info->m_J1linearAxis + at, row.freedom.linear);
        Write(info->m_J2linearAxis + at, -row.freedom.linear);
        Write(info->m_J1angularAxis + at, row.freedom.angularA);
        Write(info->m_J2angularAxis + at, row.freedom.angularB);
        info->m_constraintError[at] = row.velocity;
        info->cfm[at] = row.compliance;
        info->m_lowerLimit[at] = row.minImpulse;
        info->m_upperLimit[at] = row.maxImpulse;
        at += info->rowskip;
    }
}

}  // namespace dustup
