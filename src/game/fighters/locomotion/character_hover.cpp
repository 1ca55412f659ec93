#include "game/fighters/locomotion/character_hover.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

/// The ray starts above the soles, which lie in the ground's surface.
constexpr Vec3 kKnees{0, 0.5f, 0};

}  // namespace

void CharacterHover::SetHovering(bool hovering) {
    if (std::exchange(_hovering, hovering) != hovering) Require<Brain>().Hover(hovering);
}

void CharacterHover::Update() {
    const auto below =
        PhysicsWorld::Get().Raycast(Position() + kKnees, kDown, kInfinity, PhysicsLayer::Instance().Hover);
    if (below) SetHovering(below->collider->Owner().tag == HOVER);
}

}  // namespace dustup
