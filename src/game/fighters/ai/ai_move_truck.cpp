/*
 * Walks a bot about on a vehicle's roof by setting its body's velocity. A landing, told through
 * SetNotOnRoof, finds the roof and puts the wander target under it as a child; HangAround then
 * walks to that target and picks a new place on arrival.
 */
#include "game/fighters/ai/ai_move_truck.h"

#include "engine/physics/rigid_body.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/vehicles/vehicle_roof.h"

namespace dustup {
namespace {

constexpr float kWalkSpeed = 5;
constexpr float kStopRadius = 3.5f;

}  // namespace

void AiMoveTruck::OnCreate() {
    AiMove::OnCreate();
    hangoutTarget = CreateHangOutTarget(*myBrain);
}

void AiMoveTruck::SetNotOnRoof(bool value) {
    // Only the change from true to false is a landing, so a repeated false leaves the roof and the
    // target alone.
    const bool landed = notOnRoof && !value;
    notOnRoof = value;
    if (!landed) return;

    currentVehicleRoof = Owner().GetInParents<VehicleRoof>();
    hangoutTarget->SetParent(&currentVehicleRoof->Owner());
    PickPlaceOnRoof();
}

void AiMoveTruck::HangAround() {
    if (myBrain->IsKnockedOut()) return;
    if (!StepTowards(hangoutTarget->Position()) && currentVehicleRoof) PickPlaceOnRoof();
}

void AiMoveTruck::PickPlaceOnRoof() {
    hangoutTarget->SetLocalPosition(currentVehicleRoof->GetRandomPositionOnRoof(Owner()));
}

bool AiMoveTruck::StepTowards(Vec3 goal) {
    if (myBrain->IsKnockedOut() || Distance(Position(), goal) <= kStopRadius) return false;

    const Vec3 heading = Flat(Normalized(goal - Position()));
    // The vertical speed is kept, so that walking does not cancel a fall.
    rb->velocity = WithY(heading * kWalkSpeed, rb->velocity.y);
    Owner().SetRotation(LookRotation(heading));
    return true;
}

}  // namespace dustup
