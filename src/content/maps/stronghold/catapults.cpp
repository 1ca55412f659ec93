/*
 * Provides two separate things: siege engines that are only scenery, and the fireballs that really
 * fall on the players. AddCatapult builds a fixed carriage with a swinging arm and hands the
 * moving parts to CatapultAnimations. AddBombardment sets up a spawner with its drop area, blast
 * and warning, and gives it a small pool of rocks. Both switch their rocks off once built, so none
 * shows at the start.
 */
#include "content/maps/stronghold/catapults.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/set_pieces/blast.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/attackers/catapult_animations.h"
#include "game/levels/attackers/missile_spawner.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kTimber = Hex(0xC98A52);
constexpr Color kDarkTimber = Hex(0x94583E);

// Level with the uprights, which stand at z = 0.6, so the arm's axle runs between them.
constexpr Vec3 kPivot{0, 2, 0.6f};
constexpr Vec3 kCup{0, 0.7f, -6};       ///< From the pivot.
constexpr Vec3 kRelease{0, 8.5f, -1};   ///< Where the cup is when the arm strikes the crossbar.
constexpr Vec3 kOutOfSight{0, 70, 30};  ///< From there, up and over the camera.

// The size of the pool. The yaw in AddBombardment takes i - 1 as its offset from the middle rock,
// which centres the fan only for three.
constexpr int kFireballCount = 3;
constexpr float kFireballRadius = 0.9f;
constexpr float kSteepness = 58;  ///< Degrees. It clears the turrets.
constexpr float kFlightTime = 1.2f;
constexpr float kBlastRadius = 3.2f;

/// It shoots towards +z.
Model Carriage() {
    Model side = Box({0.7f, 0.8f, 9}, 0.1f).Matte(kTimber).At(0, 1.4f, -0.5f);
    side += Beam({0, 1.4f, 0.6f}, {0, 5.4f, 0.6f}, 0.65f).Matte(kTimber);
    side += Beam({0, 1.5f, 3.6f}, {0, 4.8f, 0.8f}, 0.5f).Matte(kDarkTimber);
    const Model wheel =
        Cylinder(1.3f, 0.5f, 0.1f, 12).Matte(kDarkTimber) + Cylinder(0.4f, 0.8f, 0.05f, 6).Matte(kGold);
    // The wheels are centred at a height equal to their radius, 1.3, so they touch the ground. The
    // row puts them at z = -3.4 and 2.6.
    side += wheel.Turned(0, 0, 90).At(0.65f, 1.3f, -0.4f).Row(2, {0, 0, 6});

    const Model crossbar = Box({4.8f, 0.8f, 0.8f}).Matte(kTimber).Banded(kCoral, -0.9f, 0.9f, kRight);
    return side.At(1.8f, 0, 0).Mirrored() + crossbar.At(0, 5.2f, 0.9f) +
           Box({3.6f, 0.6f, 0.7f}).Matte(kDarkTimber).Row(2, {0, 0, 7.6f}).At(0, 1.4f, -0.5f);
}

// Modelled with the pivot at its origin, so that turning its object swings the cup. The axle is 3
// long and just reaches the uprights.
Model Arm() {
    const Model cup = Lathe({{0, -0.8f}, {0.8f, -0.6f}, {1.25f, 0.1f}, {1, 0.1f}, {0, -0.3f}}, 0.05f, 10);
    return Beam(kZero, WithY(kCup, 0), 0.55f).Matte(kTimber) + cup.Matte(kNavy).At(kCup) +
           Cylinder(0.6f, 3, 0.1f, 8).Matte(0xF2DCA8).Turned(0, 0, 90);
}

GameObject& AddBurningRock(GameObject& parent) {
    const Model rock = Ball(kFireballRadius, 10).Glowing(0xFF7A1E).Patterned(Pattern::Dots, 0xFFE03C, 0.7f);
    GameObject& ball = AddProp(parent, rock);
    AddFireTrailEffect(ball, kFireballRadius * 1.2f).playOnAwake = true;
    return ball;
}

}  // namespace

void AddCatapult(Arena& arena, Spot spot) {
    // Carriage and arm are modelled to shoot towards +z, and this half turn makes a yaw of 0 mean
    // -z. It has to come before both uses of the spot, or the two would not line up.
    spot.yaw += 180;
    AddFlooring(arena.Set(), Carriage(), spot);

    GameObject& catapult = arena.scene.Create("Catapult", spot.position, Euler(0, spot.yaw, 0));
    auto& crew = catapult.Add<CatapultAnimations>();
    // The arm is an object of its own because it moves, while the carriage stays in the set.
    crew.catapultProjectileLauncher = AddFlooring(catapult, Arm(), {kPivot});
    crew._startEuler = {5, 0, 0};
    // A positive pitch raises the cup, which lies on the -z side of the pivot. The arm sweeps 73
    // degrees from its start.
    crew._launchEuler = {78, 0, 0};
    crew.shootPoint = AddPiece(catapult, "Shoot point", {kRelease});
    // Relative to the catapult, like the shoot point, so the rock's course turns with the engine.
    crew.fireBallTarget = AddPiece(catapult, "Target", {kRelease + kOutOfSight});
    crew._fireballTime = 4;
    crew.fireBall = AddBurningRock(catapult);
    crew.fireBall->SetActive(false);
}

void AddBombardment(Arena& arena, const DropArea& area) {
    FireballSpawner& spawner = arena.scene.Add<FireballSpawner>();
    // Copies just the DropArea part of the spawner and leaves its other fields alone.
    static_cast<DropArea&>(spawner) = area;
    spawner.explosionVfx = AddBlast(arena, Explosion::Fireball, kBlastRadius);
    // Takes the same radius as the blast, so that the shadow marks the ground the explosion will
    // cover.
    spawner.warningShadowVfx = AddWarningEffect(arena.scene.Create("Warning"), kBlastRadius, kFlightTime);

    for (int i = 0; i < kFireballCount; ++i) {
        GameObject& ball = AddBurningRock(spawner.Owner());
        ball.SetActive(false);
        // The three rocks come in at yaws of 168, 180 and 192 degrees, a narrow fan about -z.
        ball.SetLocalRotation(Euler(kSteepness, 180 + 12.f * static_cast<float>(i - 1), 0));
        ball.SetLayer(kMissileLayer);
        // Kinematic, so forces and gravity do not move the rock.
        ball.Add<RigidBody>().SetKinematic(true);
        // Half the radius of the visible rock, so a graze by its outer half does not touch the
        // trigger.
        ball.Add<SphereCollider>(kFireballRadius / 2).isTrigger = true;
        ball.Add<StrongholdFireball>();
    }
}

}  // namespace dustup
