/*
 * Ties a rope between a point on the arch and a fighter's grab handle. Update slides the point and
 * redraws the line, and FixedUpdate turns the gap between the same two ends into a pull. TieTo
 * switches the mass control, brain and handle together, at creation and, with `OnPlayerEvent` set,
 * at each revival, so that the rope does not mix two bodies.
 */
#include "game/levels/mechanisms/shuttle_rope_simulation.h"

#include "engine/graphics/drawables/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

constexpr float kRescueHeight = -11;
constexpr Vec3 kRescuePull{0, 30, 0};

}  // namespace

void ShuttleRopeSimulation::OnCreate() {
    _lineRenderer = Require<LineRenderer>();
    AttachPoint = AttachPointPrefab->Copy();
    TieTo(*CharacterMassControl);
}

void ShuttleRopeSimulation::OnStart() {
    if (OnPlayerEvent)
        GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &ShuttleRopeSimulation::OnRevive);
}

void ShuttleRopeSimulation::OnRevive(PlayerBrain& revivedBrain) {
    TieTo(revivedBrain.FighterRoot().Require<MassControl>());
}

void ShuttleRopeSimulation::TieTo(MassControl& fighter) {
    CharacterMassControl = fighter;
    myBrain = fighter.Owner().GetInChildren<Brain>();
    _handle = fighter.Owner().GetInChildren<GrabHandleFinder>()->Owner();
    // Update hides the line once the fighter is dead, so a new body has to bring it back.
    _lineRenderer->SetEnabled(true);
}

void ShuttleRopeSimulation::Update() {
    if (myBrain->Dead()) return _lineRenderer->SetEnabled(false);

    AttachPoint->SetPosition(RaycastToShuttleArch(AttachPoint->Position()));
    _lineRenderer->SetPosition(0, AttachPoint->Position());
    _lineRenderer->SetPosition(1, _handle->Position());
}

Vec3 ShuttleRopeSimulation::RaycastToShuttleArch(Vec3 currentPoint) const {
    const Vec3 center = ArchCenter->Position();
    // Taking z from the centre keeps the ray in the arch's plane. A handle at (3, -5, 2) and a
    // centre at (0, 10, 0) give an origin of (3, -5, 0) and a direction of (-3, 15, 0).
    const Vec3 origin{_handle->Position().x, _handle->Position().y, center.z};
    const auto hit = PhysicsWorld::Get().Raycast(origin, center - origin, kInfinity,
                                                 PhysicsLayer::Instance().EmptyRaycast);
    // A hit on a collider without the tag counts as a miss.
    return hit && hit->collider->Owner().tag == PULL_TAG ? hit->point : currentPoint;
}

bool ShuttleRopeSimulation::IsCharacterUnderShuttle() const { return _handle->Position().y < kRescueHeight; }

void ShuttleRopeSimulation::FixedUpdate() {
    if (!myBrain->IsInPlay()) return;

    const bool urgent = IsCharacterUnderShuttle();
    // The gap is not normalized, so a longer rope pulls harder. An end 10 units straight above the
    // handle gives (0, 10, 0), or (0, 40, 0) when the handle is below -11.
    const Vec3 pull = AttachPoint->Position() - _handle->Position() + (urgent ? kRescuePull : kZero);
    CharacterMassControl->AddPullForce(pull, PullForce, urgent, myBrain->IsJumping);
}

}  // namespace dustup
