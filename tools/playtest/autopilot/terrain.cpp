/*
 * Answers questions about the ground with downward rays for floors and upright boxes for walls and
 * hazards. FindFoothold vets one step, and ClearRun, WayToSafety and FindLanding build on it,
 * while FindDoom makes its own checks with a slimmer body, because a flung body goes where a
 * fighter would not step. Walls are sought from a step's height up, hazards from the ground
 * itself, so a low kerb does not block but a low hazard still counts.
 */
#include "playtest/autopilot/terrain.h"

#include <array>

#include "content/layers.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/combat/joints_break_events.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/attackers/troll_triggers.h"
#include "game/levels/kill_zones/floor_hole.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/launchers/spring_trap.h"
#include "game/levels/traps/capture_tween_trigger.h"
#include "game/levels/traps/crusher.h"
#include "game/levels/traps/pressing_hydraulic.h"
#include "playtest/autopilot/lanes.h"

namespace dustup {
namespace {

LayerMask Floors() { return LayerMask::Of(kGroundLayer, kHoverLayer); }
LayerMask Walls() { return LayerMask::Of(kDefaultLayer, kGroundLayer, kObjectLayer, kDestructibleLayer); }
LayerMask DeadlyLayers() { return LayerMask::Of(kDeathLayer, kConfusionLayer, kAcidLayer); }

/// A person steps down from a ledge about as high as their chest. Fighters land from that on their feet.
constexpr float kDeepestDrop = 3;
constexpr float kFighterHeight = 4;
constexpr float kFighterRadius = 0.7f;
constexpr float kSafetyMargin = 2;
constexpr float kStride = 1;
constexpr float kSightRange = 20;
constexpr float kFlungBodyRadius = 0.6f;

template <class... Kinds>
bool HasAny(const Collider& collider) {
    return (collider.Get<Kinds>() || ...);
}

/// Every kind of hazard that is not known by its layer must be named here.
bool IsDeadly(const Collider& collider) {
    return DeadlyLayers().Has(collider.Owner().Layer()) ||
           HasAny<KillZone, Crusher, PressingHydraulic, CaptureTweenTrigger, SpringTrap,
                  FloorFireDeathTrigger, TrollWeapon, BombEffectTrigger>(collider);
}

bool IsGiantsGround(const Collider& collider) { return HasAny<TrollDetectionArea>(collider); }

// Loose bodies and breakable joints do not stop a walk: a collider counts if it is solid, on a
// wall layer, and has either no body or a kinematic one.
bool IsWall(const Collider& collider) {
    if (collider.Get<JointBreak>()) return false;
    const RigidBody* body = collider.Body();
    return !collider.isTrigger && Walls().Has(collider.Owner().Layer()) && (!body || body->IsKinematic());
}

/// Looks at a column `radius` wide, from `bottom` above the ground up to a fighter's height.
bool AnyInColumn(Vec3 ground, float radius, float bottom, bool (*test)(const Collider&)) {
    std::array<Collider*, 64> slots{};
    const Vec3 halfSize{radius, (kFighterHeight - bottom) / 2, radius};
    const Vec3 center = ground + kUp * (bottom + halfSize.y);
    return AnyOf(PhysicsWorld::Get().OverlapBox(center, halfSize, slots, LayerMask::All()),
                 [test](const Collider* collider) { return test(*collider); });
}

bool IsInHarmsWay(Vec3 ground, float radius) {
    return IsInLane(ground, radius) || AnyInColumn(ground, radius, 0, IsDeadly);
}

// With the defaults the ray starts 0.7 above the point and runs 2.2 down, so it finds ground from
// 0.7 higher to 1.5 lower.
std::optional<Vec3> GroundAt(Vec3 point, float rise = kHighestStep, float fall = kDeepestStep) {
    const std::optional<RayHit> hit =
        PhysicsWorld::Get().Raycast(point + kUp * rise, kDown, rise + fall, Floors(), QueryTriggers::Ignore);
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool IsNearEdge(Vec3 ground) {
    return AnyOf(std::array{kLeft, kRight, kForward, kBack}, [&](Vec3 side) {
        const Vec3 beside = ground + side * kSafetyMargin;
        // The ray starts 4 up, so higher ground beside counts as ground, and a wall there counts
        // as a rail that stops a fall.
        return !GroundAt(beside, kFighterHeight) &&
               !AnyInColumn(beside, kFlungBodyRadius / 2, kHighestStep, IsWall);
    });
}

}  // namespace

std::span<const Vec3> Compass() {
    static const auto kDirections = [] {
        std::array<Vec3, 24> directions;
        for (int i = 0; i < Count(directions); ++i)
            directions[i] = AngleAxis(360.f * i / Count(directions), kUp) * kForward;
        return directions;
    }();
    return kDirections;
}

std::optional<Foothold> FindFoothold(Vec3 point) {
    const std::optional<Vec3> ground = GroundAt(point);
    if (!ground || AnyInColumn(*ground, kFighterRadius, kHighestStep, IsWall)) return std::nullopt;
    // The narrow test lies wholly inside the wide one, so it is needed only after a hit. A hazard
    // within 2 makes the place risky; one within 0.7 rules it out.
    const bool nearHazard = IsInHarmsWay(*ground, kSafetyMargin);
    if (nearHazard && IsInHarmsWay(*ground, kFighterRadius)) return std::nullopt;
    return Foothold{*ground, nearHazard || IsNearEdge(*ground)};
}

std::optional<Foothold> FindLanding(Vec3 point, Vec3 way) {
    // One who steps off a ledge comes down as much as a stride from its foot.
    for (const float reach : {0.f, kStride / 2, kStride}) {
        const Vec3 over = point + way * reach;
        // Ground within a step means there is no ledge here, and a wall blocks the way, so either
        // ends the search instead of trying further out.
        if (GroundAt(over) || AnyInColumn(over, kFighterRadius, kHighestStep, IsWall)) return std::nullopt;
        // Starts where a step would end: the ray covers floors from 1.5 to 3 below the ledge.
        const std::optional<Vec3> floor =
            GroundAt(over + kDown * kDeepestStep, 0, kDeepestDrop - kDeepestStep);
        const std::optional<Foothold> landing = floor ? FindFoothold(*floor) : std::nullopt;
        if (landing) return landing;
    }
    return std::nullopt;
}

std::optional<float> FloorUnder(Vec3 point) {
    const std::optional<RayHit> hit =
        PhysicsWorld::Get().Raycast(point + kUp, kDown, kSightRange, Floors(), QueryTriggers::Ignore);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

bool IsNoPlaceToStay(Vec3 point) {
    return IsInLane(point, kFighterRadius / 2) ||
           AnyInColumn(point, kFighterRadius, 0,
                       [](const Collider& collider) { return collider.Owner().Layer() == kAcidLayer; });
}

Vec3 WayToSafety(Vec3 from) {
    // Rings grow from 1 to 19, so the first safe place lies on the nearest ring that has one.
    // Points are raised by 0.7, which accepts ground from 1.4 above the start to 0.8 below it.
    for (int stride = 1; stride * kStride < kSightRange; ++stride) {
        const float distance = stride * kStride;
        for (const Vec3& direction : Compass()) {
            const std::optional<Foothold> place =
                FindFoothold(from + direction * distance + kUp * kHighestStep);
            if (place && !place->risky) return direction;
        }
    }
    return kZero;
}

float ClearRun(Vec3 start, Vec3 direction, float limit) {
    Vec3 point = start;
    for (int stride = 0; stride * kStride < limit; ++stride) {
        const float distance = stride * kStride;
        // Each stride starts at the height of the last foothold, so slopes and stairs are
        // followed. If the third stride fails, the result is the 2 already run.
        const std::optional<Foothold> next = FindFoothold(point + direction * kStride);
        // The first stride may be risky, or there would be no way out of a risky place.
        if (!next || (next->risky && distance > 0)) return distance;
        point = next->point;
    }
    return limit;
}

std::optional<Doom> FindDoom(Vec3 start, Vec3 direction, float range) {
    Vec3 point = start;
    for (int stride = 1; stride * kStride <= range; ++stride) {
        const float distance = stride * kStride;
        point += direction * kStride;
        // Harm is tested before the wall, so a hazard set against a wall still counts; the wall
        // comes before the ground, so a gap at a wall does not.
        if (IsInHarmsWay(point, kFlungBodyRadius)) return Doom{distance, true};
        if (AnyInColumn(point, kFlungBodyRadius, kHighestStep, IsWall)) return std::nullopt;
        const std::optional<Vec3> ground = GroundAt(point);
        // Missing ground with a giant's area within 2 is reported as a hazard rather than a fall.
        if (!ground) return Doom{distance, AnyInColumn(point, kSafetyMargin, 0, IsGiantsGround)};
        point = *ground;
    }
    return std::nullopt;
}

}  // namespace dustup
