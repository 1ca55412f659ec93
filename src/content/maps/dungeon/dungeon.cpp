/*
 * Builds a twelve-sided stone platform over a lake of lava, with two rings of holes that breathe
 * fire. AddFireHole puts a FloorHole on each grate and hands it the smoke, the fire and a death
 * trigger that starts switched off; one FloorHolesManager is added once all the holes are in
 * place. The lava's kill volume catches whoever falls through a gap in the parapet. kFloorRadius
 * and kLavaHeight tie the floor, its plinth and the lava together, so change them there.
 */
#include "content/effects/hazard_effects.h"
#include "content/maps/dungeon/hall.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/maps.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/kill_zones/floor_hole.h"
#include "game/levels/kill_zones/floor_holes_manager.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kTorchlight{.sunlit = {1.02f, 0.96f, 0.96f},
                      .halfLit = {0.88f, 0.78f, 0.9f},
                      .shade = {0.6f, 0.48f, 0.78f},
                      .zenith = Hex(0x1C1646),
                      .lowSky = Hex(0x2E2570),
                      .horizon = Hex(0x4A3590),
                      .depths = Hex(0xC8384A),
                      .fogDistances = {40, 200}};

constexpr float kFloorRadius = 12.6f;
constexpr float kHallRadius = 20;
constexpr float kLavaHeight = -2.6f;
constexpr Color kLava = Hex(0xFF5F26);
constexpr Color kStone = Hex(0x9C8EDB);

constexpr float kHoleRadius = 0.95f;
/// Less than the hole: a fighter burns once its feet are over the grate, not when its belly is.
constexpr float kFireRadius = 0.55f;
constexpr float kWarningSeconds = 3;

/// Twelve sides, one of which faces the camera.
Contour Dodecagon(float radius) { return RegularOutline(12, radius, -105); }

Model Flagstones() {
    constexpr Color kInlay = Hex(0xF0D8B4);
    Model floor =
        Patch(Dodecagon(kFloorRadius)).Decal(0xBEB0D8).Patterned(Pattern::Bricks, 0xA698CA, {2.6f, 1, 1.7f});
    // Each layer is 0.02 above the last, to stop them flickering. The outer ring, at 7.35 to 7.6,
    // runs between the two rings of grates, which end at 6.59 and start again at 8.21.
    floor += (Disc(3.1f).Decal(0xA090CC) + Ring(3.1f, 3.4f).Decal(kInlay) + Ring(7.35f, 7.6f).Decal(kInlay))
                 .At(0, 0.02f, 0);
    return floor + Patch(Star(8, 2.7f, 1.3f)).Decal(0xD8C4CC).At(0, 0.04f, 0);
}

Model Parapet(float length, int bays) {
    const Model wall = Box({0.8f, 1.2f, length})
                           .Standing()
                           .Matte(kStone)
                           .Patterned(Pattern::Bricks, 0x7669B8, {1.2f, 0.6f, 1.2f});
    // `bays` must be at least 1, as it divides the length. The blocks are 1.1 long but spaced over
    // length - 0.9, so the end ones stick out 0.1 past the wall. A length of 6.9 with 4 bays puts
    // five blocks 1.5 apart.
    return wall +
           Box({1, 0.8f, 1.1f}).Matte(0xB4A8EA).At(0, 1.45f, 0).Row(bays + 1, {0, 0, (length - 0.9f) / bays});
}

Model Hoard() {
    Model chest = Box({2, 1, 1.3f}).Standing().Matte(0xB5654A);
    chest += Box({2, 1.2f, 0.4f}).Standing().Matte(0xB5654A).Turned(20).At(0, 0.9f, 0.6f);
    // The straps are bands across x, painted once the lid is on so that they run over lid and
    // chest alike. The coins come later and stay plain.
    chest = chest.Banded(kGold, -0.75f, -0.5f, kRight).Banded(kGold, 0.5f, 0.75f, kRight);
    const auto coins = [](Vec3 radii) {
        return Dome(radii).Glossy(kGold).Patterned(Pattern::Dots, 0xFFE89A, 0.4f);
    };
    return chest + coins({0.85f, 0.5f, 0.55f}).At(0, 0.95f, 0) + coins({1, 0.5f, 0.8f}).At(1.2f, 0, -0.2f);
}

void AddFloor(GameObject& set) {
    // The corners are 30 degrees apart from -105, so the first side lies between -105 and -75 and
    // is centred on -90, facing -z.
    const Contour outline = Dodecagon(kFloorRadius);
    const Contour plinth = Dodecagon(kFloorRadius + 0.5f);
    AddGround(set, plinth, 8);
    AddFlooring(set, Flagstones());
    // The plinth is as thick as the lava is deep, 2.6, and so reaches down to it. Sinking it by
    // 0.05 keeps its top from showing through the flagstones.
    AddFlooring(set,
                Slab(plinth, -kLavaHeight, 0)
                    .Graded(0xFF8A4A, kStone)
                    .Patterned(Pattern::Bricks, 0x6A4C9C, {2, 0.9f, 2}),
                {{0, -0.05f, 0}});
    // One string for each side, in the order of the outline. Every third side is open from end to
    // end, and the two beside the seventh also open the third of their length next to it.
    AddBarrier(set, outline,
               {"...", "###", "###", "...", "###", "##.", "...", ".##", "###", "...", "###", "###"}, Parapet);
    AddSolid(set, Hoard(), {{-7.9f, 0, 7.7f}, -45});
}

void AddLava(GameObject& set) {
    const Vec2 size{140, 140};
    const Model surface =
        Plate(size.x, size.y).Glowing(kLava).Patterned(Pattern::Waves, 0xFFD23C, {15, 1, 13});
    GameObject& lava =
        AddBackdrop(set, surface + Patch(Dodecagon(kFloorRadius + 1.2f)).Glowing(0xFFB62E).At(0, 0.05f, 0),
                    {{0, kLavaHeight, 0}});
    // The volume's top is 0.5 under the surface, so a body dips into the lava before it counts as
    // lost. Its depth of 10 leaves a fast fall little chance of passing through between two steps.
    AddKillVolume(lava, Bounds::Around({0, -5.5f, 0}, {size.x, 10, size.y}));
    AddSplashes(lava, size, kLava);

    const ParticleRecipe sparks{
        .emission = {.rate = 26, .loop = true, .angle = {0, 20}, .box = {38, 0, 38}},
        .motion = {.life = {1.6f, 2.6f}, .speed = {1.5f, 3}},
        .look = {.shape = ParticleShape::Twinkle, .colors = {kGold, Hex(0xFF8A1E)}, .size = {0.16f, 0.3f}}};
    auto& embers = lava.Add<ParticleEffect>(sparks);
    embers.playOnAwake = true;
    embers.UseUnscaledTime();
}

Model Grate() {
    const Model embers = Disc(kHoleRadius).Glowing(0xB8344A) + Disc(0.58f).Glowing(0xFF7A2E).At(0, 0.01f, 0);
    // Each plate spans the whole grate, so four of them, 45 degrees apart, make eight spokes. A
    // fan that went on to 180 would lay a plate over the first.
    const Model spokes = Plate(0.15f, 2 * kHoleRadius).Fanned(4, 0, 135);
    const Model iron = Ring(kHoleRadius - 0.14f, kHoleRadius + 0.12f) + Disc(0.24f) + spokes;
    return embers + iron.Decal(0x4C4888).At(0, 0.03f, 0) +
           Ring(kHoleRadius + 0.12f, kHoleRadius + 0.24f).Decal(0xB0B2E2);
}

void AddFireHole(GameObject& set, const Model& grate, Vec3 position) {
    // Raised by 0.03 to lie above the floor's inlay, which is at 0.02.
    GameObject& object = AddFlooring(set, grate, {position + kUp * 0.03f});
    auto& hole = object.Add<FloorHole>();
    hole.smoke = AddSmokeEffect(object, 0.8f);
    AddWarningEffect(hole.smoke->Owner(), kHoleRadius + 0.6f, kWarningSeconds);
    hole.fire = AddFireEffect(object, 1.2f * kHoleRadius);

    GameObject& flames = AddPiece(object, "Flames");
    // The cylinder is 4 tall and its centre is raised by 2, so it stands on the grate and also
    // reaches a fighter who jumps over it.
    flames.Add<CylinderCollider>(kFireRadius, 4.f, kUp * 2.f).isTrigger = true;
    flames.Add<FloorFireDeathTrigger>();
    // A hole must start harmless, so the trigger is off until something activates this object.
    flames.SetActive(false);
    hole.deathCollider = flames;
}

/// Two rings, which leave the middle safe.
void AddFireHoles(GameObject& set) {
    const Model grate = Grate();
    const auto addRing = [&](int count, float radius) {
        // The half step turns the rings so that no hole is straight ahead: 8 holes start at 22.5
        // degrees and 12 at 15.
        for (int i = 0; i < count; ++i)
            AddFireHole(set, grate, Euler(0, 360 * (i + 0.5f) / count, 0) * kForward * radius);
    };
    addRing(8, 5.4f);
    addRing(12, 9.4f);
    set.OwningScene().Add<FloorHolesManager>();
}

}  // namespace

void BuildDungeon(Scene& scene) {
    Arena arena(scene, {.size = Vec2(22), .sky = kTorchlight});
    AddFloor(arena.Set());
    AddFireHoles(arena.Set());
    AddLava(arena.Set());
    AddHall(arena.Set(), kHallRadius, kLavaHeight);

    // All five fighters start more than 2 from the centre of the nearest hole, whose radius is
    // 0.95. Check this again when a ring or a starting point is moved.
    arena.AddPlayer({0, 0, -4.5f});
    arena.AddBot({-5.6f, 0, 0});
    arena.AddBot({5.6f, 0, 0});
    arena.AddBot({-3, 0, 7});
    arena.AddBot({3, 0, 7});
    arena.AddRevivePoint(arena.Set(), kZero);
}

}  // namespace dustup
