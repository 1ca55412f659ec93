#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace dustup {

class RigidBody;

/// How far ahead an agent looks for others to step around.
enum class AvoidanceQuality { None, Low, High };

/// Walks its object over the scene's `NavSurface`. An object with a dynamic body is steered through that
/// body's horizontal velocity; any other is moved directly. Off the mesh, or switched off, the agent leaves
/// its object alone, and switching it off forgets its path.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 480;    ///< Degrees a second.
    float stoppingDistance = 0;  ///< The walk ends this far short of the path's end.
    float radius = 0.8f;         ///< What other agents step around.
    bool updateRotation = true;  ///< The object turns, upright, to face the way it is going.
    AvoidanceQuality avoidance = AvoidanceQuality::Low;

    /// Plans a path at once and starts along it. False, and no path, when the plan is invalid.
    bool SetDestination(Vec3 point);
    /// Walks to the end of `newPath`.
    bool SetPath(const NavPath& newPath);
    void ResetPath();
    /// Plans without changing where the agent is going.
    NavPath CalculatePath(Vec3 point) const;

    Vec3 Destination() const { return destination; }
    /// True while there is still some way to walk.
    bool HasPath() const;
    /// Of the latest plan, also after the walk has ended.
    NavPathStatus PathStatus() const { return path.status; }
    float RemainingDistance() const { return path.Length(); }
    bool IsOnNavMesh() const { return PlaceOnMesh().has_value(); }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::optional<Vec3> PlaceOnMesh() const;
    Vec3 Heading() const;
    Vec3 CruiseVelocity() const;
    Vec3 Sidestep(const NavAgent& other, Vec3 wanted) const;
    Vec3 AvoidOthers(Vec3 wanted) const;
    Vec3 KeepOnMesh(Vec3 place, Vec3 wanted) const;
    void Move(Vec3 place, float deltaTime);
    void Face(Vec3 direction, float deltaTime);
    RigidBody* DynamicBody() const;

    NavPath path;
    Vec3 destination;
    Vec3 velocity;
    bool walking = false;
};

}  // namespace dustup
