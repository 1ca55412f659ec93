/*
 * Sets up a bombing raid over an arena: the blast, a spawner with six ready-made bombs, and an
 * airship that wanders in the distance. AddBombingRaid builds the bomb mesh once and shares it
 * among the bombs, which wait inactive under the spawner's owner. The ship and the spawner aren't
 * linked here, so moving one leaves the other where it was.
 */
#include "content/maps/tower/bombs.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/set_pieces/blast.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/attackers/bomb_spawner.h"
#include "game/levels/scenery/magnifying_moves.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr int kBombCount = 6;
constexpr float kBombRadius = 0.8f;
constexpr float kBombMass = 6;
constexpr float kRollDamping = 6;  ///< Or every one would roll off the edge.
constexpr float kBlastRadius = 5;
// The fuse tube ends here and the fuse effect sits here, so the two can't drift apart.
constexpr Vec3 kFuseTip{0.45f, 1.55f, 0};

Model Bomb() {
    Model bomb = Ball(kBombRadius, 16).Glossy(0x38335E).Banded(kCoral, -0.14f, 0.14f);
    bomb += Cylinder(0.28f, 0.34f, 0.05f, 8).Glossy(kGold).At(0, kBombRadius + 0.05f, 0);
    return bomb + Tube({{0, 0.9f, 0}, {0.08f, 1.35f, 0}, kFuseTip}, 0.07f).Matte(kCream);
}

void AddBomb(GameObject& pool, const MeshPtr& mesh) {
    GameObject& bomb = pool.CreateChild("Bomb");
    // Switched off before anything is added, so the components don't go onto a live bomb.
    bomb.SetActive(false);
    bomb.SetLayer(kPropLayer);
    bomb.Add<MeshRenderer>(mesh, Material::Shared(Shading::Fighter));
    bomb.Add<SphereCollider>(kBombRadius);
    bomb.Add<RigidBody>(kBombMass).angularDamping = kRollDamping;
    bomb.Add<GrabbableObject>(Grabbable::Light);

    auto& prop = bomb.Add<LightObjectPhysics>();
    // The lowest point of the ball, in the bomb's own frame.
    prop.weaponAnhcor = kDown * kBombRadius;
    prop.Throwable = true;

    auto& fuse = bomb.Add<BombExplosion>();
    fuse.bombFuseVfx = AddFuseEffect(AddPiece(bomb, "Fuse", {kFuseTip}));
    // AddBlast gets the same radius, so the marked area and the blast agree.
    fuse.radiusIndicatorVfx = AddBlastRadiusEffect(bomb, kBlastRadius);
}

/// It heads towards -x.
Model Airship() {
    const Detail far(0.6f);
    const Contour profile =
        Spline({{0, -5.6f}, {1.3f, -4}, {2.4f, -0.5f}, {2.3f, 2.4f}, {1.3f, 4.5f}, {0, 5.1f}});
    const Model fin =
        Extrude({{0.6f, -5.2f}, {2.9f, -5.8f}, {2.7f, -4}, {1.5f, -2.6f}}, 0.2f, 0).Decal(kGold);
    // The hull is modelled upright with its nose at +y, and a quarter turn about z sends that to
    // -x. The gondola is added after the turn, in its final directions.
    Model ship = (Lathe(profile, 0, 16).Decal(kCoral).Gored(kCream, 8) + fin.Around(4)).Turned(0, 0, 90);

    ship += Dome({2.3f, 1.1f, 1}).Turned(180).Decal(0x9A5F4A).At(0, -3.3f, 0);
    ship += Beam({1.7f, -3.3f, 0}, {2.3f, -1.8f, 0}, 0.12f, 0).Decal(kCream).Mirrored();
    ship += Ball(0.55f).Decal(0x38335E).Row(3, {1.05f, 0, 0}).At(0, -3.1f, -0.2f);
    return ship + Ball(0.3f).Glowing(0xFFE9A0).At(-2.6f, -3.3f, 0);
}

void AddAirship(Scene& scene) {
    constexpr float kDistance = 44;
    GameObject& ship = scene.Create("Airship", {13, 1, kDistance});
    // The rocking is on the model and the wandering is on its parent, so the two motions add up
    // instead of overwriting each other.
    AddBackdrop(ship, Airship()).Add<IdleMotion>(IdleMotion::Plan{.rock = {3, 8, 3}, .period = 5});

    const auto mark = [&](float x, float y) -> GameObject& {
        // Waypoints are made in the scene, as children of the ship would move along with it.
        return scene.Create("Waypoint", {x, y, kDistance});
    };
    auto& wander = ship.Add<MagnifyingMoves>();
    wander.a = mark(14, 0);
    wander.b = mark(10, -3);
    wander.c = mark(17, -4);
    wander.d = mark(-12, 0);
    wander.e = mark(-16, -3);
    wander.time = 9;
}

}  // namespace

void AddBombingRaid(Arena& arena, const DropArea& area) {
    arena.effects.bombExplosion = AddBlast(arena, Explosion::Bomb, kBlastRadius);

    BombSpawner& spawner = arena.scene.Add<BombSpawner>();
    // Copies just the DropArea part and leaves the spawner's other fields alone.
    static_cast<DropArea&>(spawner) = area;
    const MeshPtr mesh = Bomb().ToMesh();
    for (int i = 0; i < kBombCount; ++i) AddBomb(spawner.Owner(), mesh);

    AddAirship(arena.scene);
}

}  // namespace dustup
