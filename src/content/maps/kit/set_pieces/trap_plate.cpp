/*
 * Lays a row of spring-loaded plates into the ground. Each plate is a child of the row with the
 * same mesh, a thin collider and a `SpringTrap`, and the traps of one row share a single effect.
 * The striped surrounds are not part of the plates: they are one flooring model under the arena's
 * set, repeated with the same count and step so that they line up.
 */
#include "content/maps/kit/set_pieces/trap_plate.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/launchers/spring_trap.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kTop = 0.2f;
constexpr float kLidSize = kTrapPlateSize - 0.7f;
/// It is lower than it looks, so that a sliding body is not stopped by its edge.
constexpr Vec3 kTread{kLidSize, 0.1f, kLidSize};

Model Coil() {
    constexpr int kTurns = 9;
    constexpr int kStepsPerTurn = 8;
    constexpr int kWireSides = 3;
    constexpr float kLength = 10;

    Model coil;
    // The `<=` gives 73 rings for 72 steps, so the last turn is completed. The wire runs from 0.2
    // to 10.2 below the origin; halfway, at step 36, it is 5.2 down.
    for (int step = 0; step <= kTurns * kStepsPerTurn; ++step) {
        const Vec3 out = AngleAxis(360.f * step / kStepsPerTurn, kUp) * kForward;
        const Vec3 center = out * 0.7f + kDown * (0.2f + kLength * step / (kTurns * kStepsPerTurn));
        for (int side = 0; side < kWireSides; ++side) {
            const Vec2 round = Polar(360.f * side / kWireSides);
            const Vec3 normal = out * round.x + kUp * round.y;
            coil.AddVertex(center + normal * 0.2f, normal);
        }
    }
    // Stitching relies on the order above: three vertices for each ring, ring after ring from the
    // top down.
    coil.StitchRings(kWireSides);
    return coil.Glossy(kSteel).Outlined(0);
}

const MeshPtr& PlateMesh() {
    // Built on the first call and then shared by every plate of every row.
    static const MeshPtr mesh = [] {
        const Model lid =
            Box({kLidSize, 0.5f, kLidSize}, 0.1f).Glossy(kCoral).Outlined(0).At(0, kTop - 0.25f, 0);
        const Model burst = Patch(Star(8, 0.92f, 0.52f)).Decal(kGold).At(0, kTop + 0.02f, 0);
        return (lid + burst + Disc(0.28f).Decal(kCream).At(0, kTop + 0.04f, 0) + Coil()).ToMesh();
    }();
    return mesh;
}

Model Socket() {
    // The dark hole is 0.14 wider than the lid, which leaves a gap of 0.07 on each side.
    return Plate(kTrapPlateSize, kTrapPlateSize).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 0.7f) +
           Plate(kLidSize + 0.14f, kLidSize + 0.14f).Decal(0x2B1740).At(0, 0.02f, 0);
}

}  // namespace

void AddTrapPlates(Arena& arena, Vec3 first, int count, Vec3 step) {
    ParticleEffect& kick = AddSpringEffect(arena.scene.Create("Trap effect"));
    GameObject& row = arena.scene.Create("Traps", first);
    row.Add<StudiumTrapsPlacer>().space = step;

    // The placer would lay them out, but a preview of the map never starts.
    for (int i = 0; i < count; ++i) {
        GameObject& plate = row.CreateChild("Trap", step * static_cast<float>(i));
        plate.SetLayer(kGroundLayer);
        plate.Add<MeshRenderer>(PlateMesh()).castShadows = false;
        plate.Add<BoxCollider>(kTread);
        plate.Add<SpringTrap>().vfx = kick;
    }
    AddFlooring(arena.Set(), Socket().Repeated(count, step), {first + kUp * 0.07f});
}

}  // namespace dustup
