/*
 * Resolves layer and mask names to numbers when the scene's instance is created, so that other
 * code can read plain fields. Until `OnCreate` has run, each layer field is still 0.
 */
#include "game/core/physics_layer.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace dustup {

void PhysicsLayer::OnCreate() {
    Singleton::OnCreate();

    Character = LayerNamed("Character");
    Default = LayerNamed("Default");
    GrabbedCharacter = LayerNamed("GrabbedCharacter");
    GrabbedObject = Default;
    Prop = LayerNamed("Prop");
    BodyPart = LayerNamed("BodyPart");
    Player = LayerNamed("Player");
    Death = LayerNamed("Death");
    Confusion = LayerNamed("Confusion");
    Ground = LayerNamed("Ground");
    Object = LayerNamed("Object");
    MuscleCollision = LayerNamed("MuscleCollision");
    AiAreaData = LayerNamed("AiAreaData");
    Destructible = LayerNamed("Destructible");

    Hover = MaskNamed("Hover");
    // The `Of` masks are built from the numbers found above, so they must stay below those
    // lookups.
    PunchMask = LayerMask::Of(Character, Player);
    DeathMaskAcid = MaskNamed("Acid", "Ground");
    WeaponsLayerMask = LayerMask::Of(Prop);
    CharacterLayerMask = LayerMask::Of(Character);
    AiBoundariesLayerMask = MaskNamed("AiBoundary");
    EmptyRaycast = MaskNamed("EmptyRaycast");
}

// Only objects that carry a body change layer; a child without one keeps its own.
void PhysicsLayer::SetCharacterGrabbedLayer(GameObject& obj) const {
    obj.ForEachInChildren<RigidBody>([this](RigidBody& body) { body.Owner().SetLayer(GrabbedCharacter); });
}

}  // namespace dustup
