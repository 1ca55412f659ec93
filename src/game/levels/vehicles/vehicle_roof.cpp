/*
 * Slides a roof between two local positions, and tells the truck AI about the fighters that land
 * on it.
 */
#include "game/levels/vehicles/vehicle_roof.h"

#include "engine/base/random.h"
#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/fighters/ai/ai_move_truck.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/tactics/truck_tactic.h"

namespace dustup {
namespace {

// Shorter than the waits between slides in `VehicleControls`, so one slide is over before the next
// begins.
constexpr float kSlideTime = 1;
constexpr float kWanderHeight = 0.5f;

}  // namespace

void VehicleRoof::OnCreate() {
    FarFromMiddlePointPosition = Owner().LocalPosition();
    // This sets a rule for the two layers as a whole, and not just for this roof.
    PhysicsWorld::Get().SetLayersCollide(Owner().Layer(), PhysicsLayer::Instance().Prop, true);
}

void VehicleRoof::OnLanding(Brain& fighter) {
    if (auto* move = fighter.Get<AiMoveTruck>()) {
        move->SetNotOnRoof(false);
        // The target now shares the space in which `GetRandomPositionOnRoof` gives its points.
        move->hangoutTarget->SetParent(&Owner());
    }
    AiDataTruck::Instance().SignUpInDictionary(fighter, *this);
}

void VehicleRoof::SlideTo(Vec3 position) { StartTween(kSlideTime).LocalMoveTo(position); }

Vec3 VehicleRoof::GetRandomPositionOnRoof(const GameObject& /*wanderer*/) const {
    // With a `roofArea.x` of 2, x falls between -2 and 2. The area's y is not used.
    return {GameRandom().Range(-roofArea.x, roofArea.x), kWanderHeight,
            GameRandom().Range(-roofArea.z, roofArea.z)};
}

bool VehicleRoof::CanStickToRoof(const GameObject* object) {
    return object && !(object->Parent() && object->Parent()->Get<VehicleRoof>());
}

GameObject* VehicleRoof::FindBrainTransform(const Collider& collider) {
    const Brain* fighter = BrainFinder::FindBrain(collider.Owner());
    return fighter ? &fighter->Owner() : nullptr;
}

}  // namespace dustup
