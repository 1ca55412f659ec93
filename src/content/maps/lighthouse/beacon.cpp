/*
 * Puts up a lighthouse in two parts. The tower is a fixed prop under the arena's set with one
 * solid cylinder, while the lamp is a scene object of its own that turns and carries the two beams
 * round with it.
 */
#include "content/maps/lighthouse/beacon.h"

#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kRadius = 2.5f;
constexpr float kShaftHeight = 6.2f;
// The lamp is 2.1 high about this point, so it fills the lantern from just above the deck, at
// 0.25, to just inside the cap, at 2.3.
constexpr float kLampHeight = kShaftHeight + 1.35f;
constexpr Color kLamplight = Hex(0xFFF0A0);

Model Shaft() {
    Model shaft = Cone(kRadius, kShaftHeight, 1.65f, 24)
                      .Matte(kCream)
                      .Banded(kCoral, 1.3f, 2.6f)
                      .Banded(kCoral, 3.9f, 5.2f);
    shaft += Cylinder(kRadius + 0.25f, 0.6f, 0.12f, 24).Standing().Matte(kNavy);
    const Model door = Box({1.3f, 2.7f, 0.9f}, 0.4f).Matte(kNavy).At(0, 1.2f, 0.3f - kRadius);
    // This is the middle of the upper stripe. The shaft has narrowed to about 1.88 there, so the
    // window sits half in the wall.
    const Model window = Ball({0.36f, 0.46f, 0.2f}, 10).Glowing(kLamplight).At(0, 4.55f, -1.85f);
    return shaft + (door + window).Turned(0, -12);
}

Model Lantern() {
    Model lantern = Lathe({{1.6f, -0.5f}, {2.4f, 0}, {2.4f, 0.25f}, {0, 0.25f}}, 0.06f, 20).Matte(kNavy);
    const Model baluster = Box({0.12f, 0.7f, 0.12f}, 0).Standing(0.25f).At(0, 0, 2.2f);
    lantern += (baluster.Around(12) + Lathe({{2.28f, 0.85f}, {2.28f, 1}, {2.12f, 1}, {2.12f, 0.85f}}, 0, 20))
                   .Decal(kCream);
    lantern += Box({0.14f, 2.1f, 0.14f}, 0).Standing(0.25f).Decal(kNavy).At(0, 0, 1.32f).Around(6);
    const Model cap =
        Lathe({{0, 0}, {1.85f, 0}, {1.2f, 0.75f}, {0.25f, 1.25f}, {0, 1.25f}}, 0.08f, 18).Glossy(kCoral);
    return lantern + (cap + Ball(0.3f, 8).Glossy(kGold).At(0, 1.45f, 0)).At(0, 2.3f, 0);
}

/// Along +z, fading with distance.
Model LightBeam() {
    constexpr float kLength = 17;
    Model beam = Lathe({{0.6f, 1}, {2, kLength}}, 0, 10).Decal(0xFFF6E6);
    // The fade has to be set before the beam is turned, while y is still the distance: alpha falls
    // from about 0.47 at the lamp to 0 at the far end.
    for (Vertex& vertex : beam.vertices)
        vertex.color.a = PackFraction(0.5f * (1 - vertex.position.y / kLength));
    // Two degrees short of level, so the beam climbs by about 0.6 over its length.
    return beam.Turned(88);
}

}  // namespace

void AddBeacon(Arena& arena, Vec3 position) {
    GameObject& tower = AddProp(arena.Set(), Shaft() + Lantern().At(0, kShaftHeight, 0), {position});
    tower.SetLayer(kGroundLayer);
    // A straight cylinder as wide as the foot, though the shaft narrows to 1.65. It ends below the
    // lantern, which is not solid.
    tower.Add<CylinderCollider>(kRadius, kShaftHeight, kUp * (kShaftHeight / 2));

    GameObject& lamp = arena.scene.Create("Lamp", position + kUp * kLampHeight, Euler(0, 75, 0));
    const MaterialPtr radiant = Material::Make(Shading::Unlit, "Lamp");
    radiant->bloom = 0.8f;
    lamp.Add<MeshRenderer>(Cylinder(1.25f, 2.1f, 0, 12).Decal(kLamplight).ToMesh(), radiant);
    lamp.Add<ObjectRotator>().speed = 40;
    AddVeil(lamp, LightBeam().Around(2));
}

}  // namespace dustup
