#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

/// The mesh stops short of walls and edges, so an agent that was shoved against one still counts as on it.
constexpr Vec3 kStandingReach{2.5f, 2, 2.5f};
/// A goal within this reach of the mesh can be arrived at; one within the wider reach can be approached.
constexpr Vec3 kGoalReach{2.5f, 4, 2.5f};
constexpr Vec3 kFarGoalReach{50, 50, 50};

constexpr float kArrivalTolerance = 0.1f;
constexpr float kCornerTolerance = 0.05f;
constexpr float kEdgeLookAheadSeconds = 0.2f;
constexpr float kPersonalSpace = 0.3f;

float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

float LookAheadSeconds(AvoidanceQuality quality) {
    constexpr float kGlance = 0.6f;
    constexpr float kLongLook = 1.2f;
    if (quality == AvoidanceQuality::None) return 0;
    return quality == AvoidanceQuality::High ? kLongLook : kGlance;
}

}  // namespace

bool NavAgent::SetDestination(Vec3 point) {
    destination = point;
    path = CalculatePath(point);
    walking = path.status != NavPathStatus::Invalid;
    return walking;
}

bool NavAgent::SetPath(const NavPath& newPath) {
    return newPath.status != NavPathStatus::Invalid && SetDestination(newPath.Corners().back());
}

void NavAgent::ResetPath() {
    walking = false;
    path = {};
}

NavPath NavAgent::CalculatePath(Vec3 point) const {
    const std::optional<Vec3> place = PlaceOnMesh();
    if (!place) return {};
    const NavMesh& mesh = *Navigation::Get().mesh;
    if (const std::optional<Vec3> goal = mesh.NearestPoint(point, kGoalReach))
        return mesh.FindPath(*place, *goal);

    const std::optional<Vec3> nearest = mesh.NearestPoint(point, kFarGoalReach);
    NavPath approach = nearest ? mesh.FindPath(*place, *nearest) : NavPath{};
    if (approach.status == NavPathStatus::Complete) approach.status = NavPathStatus::Partial;
    return approach;
}

bool NavAgent::HasPath() const {
    return walking && RemainingDistance() > stoppingDistance + kArrivalTolerance;
}

void NavAgent::OnEnable() { Navigation::Get().agents.push_back(this); }

void NavAgent::OnDisable() {
    std::erase(Navigation::Get().agents, this);
    ResetPath();
    velocity = kZero;
}

void NavAgent::Update() {
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0) return;
    const std::optional<Vec3> place = PlaceOnMesh();
    if (!place) {
        ResetPath();
        velocity = kZero;
        return;
    }

    // Planning takes microseconds, and a fresh plan needs no repair however the walker has been shoved.
    if (walking) SetDestination(destination);
    if (walking && updateRotation) Face(Heading(), deltaTime);
    walking = HasPath();

    const Vec3 wanted = walking ? KeepOnMesh(*place, AvoidOthers(CruiseVelocity())) : kZero;
    velocity = MoveTowards(velocity, wanted, acceleration * deltaTime);
    Move(*place, deltaTime);
}

std::optional<Vec3> NavAgent::PlaceOnMesh() const {
    const NavMesh* mesh = Navigation::Get().mesh;
    if (!mesh || !IsLive()) return std::nullopt;
    return mesh->NearestPoint(Position(), kStandingReach);
}

/// The level direction of the path's first real leg, or zero at its very end.
Vec3 NavAgent::Heading() const {
    for (const Vec3& corner : path.Corners()) {
        const Vec3 leg = Flat(corner - path.corners[0]);
        if (Length(leg) > kCornerTolerance) return Normalized(leg);
    }
    return kZero;
}

/// Full speed along the path, braking in time for its end.
Vec3 NavAgent::CruiseVelocity() const {
    const float stoppableSpeed = std::sqrt(acceleration * (RemainingDistance() - stoppingDistance));
    return Heading() * std::min(speed, stoppableSpeed);
}

/// How hard, from 0 to 1, and to which side to swerve so as to miss `other`.
Vec3 NavAgent::Sidestep(const NavAgent& other, Vec3 wanted) const {
    const float clearance = radius + other.radius + kPersonalSpace;
    const Vec3 otherPosition = other.Position();
    // Whoever stands at the goal is most likely what this agent is coming for.
    if (Distance(otherPosition, destination) < clearance) return kZero;

    const Vec3 offset = otherPosition - Position();
    const Vec3 closing = wanted - other.velocity;
    const float approach = Dot(offset, closing);
    if (approach <= 0 || Length(offset) > RemainingDistance() + clearance) return kZero;

    const float seconds = approach / Dot(closing, closing);
    const Vec3 miss = offset - closing * seconds;
    if (seconds > LookAheadSeconds(avoidance) || Length(miss) > clearance) return kZero;

    // Head on, both keep to their own right.
    const Vec3 right = Cross(kUp, Heading());
    const Vec3 away = Dot(miss, right) > kCornerTolerance ? -right : right;
    return away * std::sqrt(1 - Length(miss) / clearance);
}

Vec3 NavAgent::AvoidOthers(Vec3 wanted) const {
    const float pace = Length(wanted);
    Vec3 swerve;
    for (const NavAgent* other : Navigation::Get().agents) {
        if (other != this) swerve += Sidestep(*other, wanted);
    }
    return ClampLength(wanted + swerve * pace, pace);
}

/// Bends a velocity that would leave the mesh so that it runs along the edge.
Vec3 NavAgent::KeepOnMesh(Vec3 place, Vec3 wanted) const {
    const std::optional<Vec3> ahead =
        Navigation::Get().mesh->NearestPoint(place + wanted * kEdgeLookAheadSeconds, kGoalReach);
    if (!ahead) return wanted;
    return ClampLength(Flat(*ahead - Position()) / kEdgeLookAheadSeconds, speed);
}

void NavAgent::Move(Vec3 place, float deltaTime) {
    if (RigidBody* body = DynamicBody()) {
        body->velocity = WithY(velocity, body->velocity.y);
    } else {
        Owner().SetPosition(place + velocity * deltaTime);
    }
}

void NavAgent::Face(Vec3 direction, float deltaTime) {
    if (direction == kZero) return;
    const float yaw = YawOf(Owner().Forward());
    const float turn = MoveTowards(0, DeltaAngle(yaw, YawOf(direction)), angularSpeed * deltaTime);
    Owner().SetRotation(AngleAxis(yaw + turn, kUp));
}

RigidBody* NavAgent::DynamicBody() const {
    RigidBody* body = Get<RigidBody>();
    return body && !body->IsKinematic() ? body : nullptr;
}

}  // namespace dustup
