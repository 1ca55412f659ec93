#include "content/layers.h"

namespace dustup {
namespace {

void MeetNothing(int layer) {
    for (int other = 0; other < kLayerCount; ++other)
        PhysicsWorld::Get().SetLayersCollide(layer, other, false);
}

}  // namespace

void InstallLayers() {
    for (const NamedLayer layer : {kHoverLayer, kAiBoundaryLayer, kEmptyRaycastLayer}) MeetNothing(layer);

    MeetNothing(kMissileLayer);
    PhysicsWorld::Get().SetLayersCollide(kMissileLayer, kGroundLayer, true);

    // Fighters meet capsule to capsule and limb to limb. `RagdollCollisions` has the finer rules.
    for (const NamedLayer layer : {kBodyPartLayer, kPropLayer}) {
        PhysicsWorld::Get().SetLayersCollide(kCharacterLayer, layer, false);
    }
}

}  // namespace dustup
