/*
 * Draws a flat mark on the ground under a fighter's hips. `OnStart` picks the mesh, `Update` looks
 * for the ground below, and `Placement` turns the last hit into a position, tilt and size. The
 * mark shrinks with height and is gone where no ground is in reach.
 */
#include "content/fighters/ground_mark.h"

#include "content/fighters/fighter_rig.h"
#include "content/layers.h"
#include "engine/graphics/drawables/drawable.h"
#include "engine/graphics/modelling/shapes.h"
#include "engine/scene/world.h"
#include "game/core/flow/maps.h"
#include "game/fighters/brain/body_markers.h"

namespace dustup {
namespace {

constexpr float kShadeRadius = 1.15f;
constexpr float kRingRadius = 1.85f;
constexpr float kLift = 0.09f;  ///< Clears a floor's markings.

/// Heights of the hips between which the mark dwindles to nothing.
constexpr float kFullSizeHeight = 2;
constexpr float kVanishingHeight = 14;

// The smaller copy overlaps the larger, so the shade is deeper within 1.15 * 0.72 = 0.83 of the
// centre and lighter at the rim.
Model Shade() {
    const Model layer = Disc(kShadeRadius).Matte(0x3A2466).Faded(0.13f);
    return layer + layer.Scaled(0.72f);
}

Model PlayerRing() {
    // The dark band runs from 1.65 to 2.05 and the bright one from 1.72 to 1.98, which leaves a
    // dark edge of 0.07 on either side.
    const auto band = [](float halfWidth) { return Ring(kRingRadius - halfWidth, kRingRadius + halfWidth); };
    return Disc(kRingRadius).Matte(0xFFFFFF).Faded(0.22f) + band(0.2f).Matte(0x2B1740) +
           band(0.13f).Matte(0xFFE03C);
}

class GroundMark : public Drawable {
public:
    GroundMark(GameObject& hips, bool ringed) : hips(hips), ringed(ringed) {}

    void OnStart() override {
        // Static, so the meshes are built once and shared by all marks.
        static const MeshPtr plain = Shade().ToMesh();
        static const MeshPtr withRing = (PlayerRing() + Shade()).ToMesh();
        mesh = ringed && IsMap(ActiveScene().BuildIndex()) ? withRing : plain;
        material = Material::Veil();
        // Finds the floor now, so that the first draw has one.
        Update();
    }

    void Update() override {
        floor = PhysicsWorld::Get().Raycast(hips->Position(), kDown, kVanishingHeight,
                                            LayerMask::Of(kGroundLayer), QueryTriggers::Ignore);
    }

    Mat4 Placement() const override {
        // A miss stands in as a hit at the vanishing height, which gives size 0 below.
        const RayHit hit = floor.value_or(RayHit{.normal = kUp, .distance = kVanishingHeight});
        // Sideways the mark follows the hips as drawn; its height comes from the ground that was
        // hit.
        const Vec3 place = WithY(Vec3(hips->DrawMatrix()[3]) + drawnOffset, hit.point.y + kLift);
        // The range runs backwards: a distance of 2 gives 1, 8 gives 0.5 and 14 gives 0.
        const float size = InverseLerp(kVanishingHeight, kFullSizeHeight, hit.distance);
        return Transform{place, FromToRotation(kUp, hit.normal), Vec3(size)}.Matrix();
    }

private:
    Ref<GameObject> hips;
    bool ringed;
    std::optional<RayHit> floor;
};

}  // namespace

void AddGroundMark(const FighterRig& rig, bool ringed) {
    GameObject& shadow = rig.character.CreateChild("Shadow");
    shadow.Add<CharacterShadow>();
    // Follows the pelvis and not the character object, so the mark stays under the body itself.
    shadow.Add<GroundMark>(rig.BoneObject(Bone::Pelvis), ringed);
}

}  // namespace dustup
