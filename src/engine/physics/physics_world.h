#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/subsystem.h"
#include "engine/scene/layer.h"

namespace dustup {

class Collider;
class Constraint;
class Joint;
class RigidBody;

/// Whether a query finds triggers as well as solid colliders.
enum class QueryTriggers { Report, Ignore };

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;  ///< On the collider.
    Vec3 normal;
    float distance = 0;
};

/// Moves the bodies a step at a time, reports their contacts, and answers questions about the colliders.
class PhysicsWorld : public Subsystem<PhysicsWorld> {
public:
    static constexpr Vec3 kEarthGravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld();

    Vec3 gravity = kEarthGravity;

    // --- Layers ---

    /// A name takes the next free layer when it is first used. Layer 0 is "Default".
    int LayerNamed(std::string_view name);

    /// Every layer meets every other until told otherwise. This governs triggers too, and never queries.
    void SetLayersCollide(int a, int b, bool collide);

    // --- Queries. They see the colliders as they are now, even if those have only just been moved. ---

    /// The first collider that a ball meets on its way, leaving out those that it starts in.
    /// `direction` need not be of unit length, and `maxDistance` may be infinite.
    std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers, QueryTriggers triggers = QueryTriggers::Report);

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                  QueryTriggers triggers = QueryTriggers::Report) {
        return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
    }

    /// Fills `slots` with the colliders that an unturned box touches, oldest first, and returns those filled.
    std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, std::span<Collider*> slots, LayerMask layers,
                                    QueryTriggers triggers = QueryTriggers::Report);

    /// The live joints, oldest first.
    std::span<Joint* const> Joints() const { return joints; }

    /// Of every body's pose and motion: two runs that agree on it have not diverged.
    uint64_t StateHash() const;

    // --- The step ---

    void Add(Constraint& constraint);
    void Remove(Constraint& constraint);

    /// Moves everything on by `Time::kFixedStep`, and then reports the contacts.
    void Step();

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    struct Stages;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void ReportExits();

    void ForEachConstraint(auto visit);
    void MoveBodies();

    std::vector<std::string> layerNames{"Default"};
    std::array<LayerMask, kLayerCount> layersMet;

    std::vector<RigidBody*> bodies;
    std::vector<Joint*> joints;
    std::vector<Constraint*> constraints;  ///< One that is removed leaves a gap until the next step.
    std::unique_ptr<Stages> stages;
};

inline int LayerNamed(std::string_view name) { return PhysicsWorld::Get().LayerNamed(name); }

/// `MaskNamed("Ground", "Prop")`
LayerMask MaskNamed(const auto&... names) { return LayerMask::Of(LayerNamed(names)...); }

}  // namespace dustup
