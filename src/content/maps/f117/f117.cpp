/*
 * Stages a fight on the back of a jet in flight. The jet and the fighters stay still while a
 * looping cloud sea, a tilting world and streaks of wind suggest the speed. A constant force
 * pushes along kForward for as long as the level lasts, and the engines wait behind the fighters.
 * BuildF117 creates the arena first, because the jet goes into the arena's set; engines, wind and
 * sky are added to the scene directly.
 */
#include "content/effects/hazard_effects.h"
#include "content/maps/f117/stealth_jet.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/flyby.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/set_pieces/turbofan.h"
#include "content/maps/maps.h"
#include "engine/base/random.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/traps/force_field.h"

namespace dustup {
namespace {

const Sky kSunrise{.sun = {0.6f, 1, -0.45f},
                   .sunlit = {1.06f, 0.99f, 0.93f},
                   .halfLit = {0.97f, 0.82f, 0.86f},
                   .shade = {0.72f, 0.56f, 0.82f},
                   .zenith = Hex(0xF59AC8),
                   .lowSky = Hex(0xFFC08F),
                   .horizon = Hex(0xFFDF9E),
                   .depths = Hex(0xFFA8B8),
                   .horizonHeight = 0.93f,
                   .fogDistances = {45, 170},
                   .fogDepths = {40, 90}};

/// A share of the field's full strength: enough to feel, and to carry a sleeper to the engines.
constexpr float kGale = 0.17f;
// The length of one stretch of cloud. The bed, the spacing of the rows and the flyby all use it,
// so that one copy joins the next without a seam.
constexpr float kCloudTile = 64;

void AddEngines(Scene& scene) {
    GameObject& engines = scene.Create("Engines");
    for (const float x : {-5.2f, 5.2f}) {
        const Turbofan engine =
            AddTurbofan(engines, {.position = {x, 0, 10.5f}, .cowling = 0x7C7FDB, .sides = 8});
        // Either engine is handed its own explosion, so one can blow up without the other.
        engine.mouth.Add<JetEngine>().explosionVfx = engine.explosion;
    }
}

void AddGale(Scene& scene) {
    scene.Add<ForceField>().forceDirection = kForward * kGale;

    ParticleEffect& streaks = AddWindEffect(scene.Create("Gale", {0, 1, -10}), {34, 4, 26});
    // Nothing here starts the streaks, so they have to start themselves.
    streaks.playOnAwake = true;
    streaks.UseUnscaledTime();
}

// The offsets grow with `size` as the puffs do, so the shape is the same at any size: at 5, the
// left puff has a radius of 3.4 and sits 5.25 to the side.
Model Heap(float size) {
    const auto puff = [size](float share, int sides) {
        return Dome(Vec3(1, 0.9f, 1) * (size * share), sides);
    };
    const Model heap = puff(1, 12) + puff(0.68f, 8).At(-1.05f * size, 0, -0.2f * size) +
                       puff(0.6f, 8).At(1.1f * size, 0, -0.1f * size) +
                       puff(0.5f, 8).At(0.25f * size, 0, -0.95f * size);
    return heap.Graded(0xFFD0D8, 0xFFFFF5);
}

/// A stretch of the cloud sea: staggered rows of heaps on a rosy bed.
Model CloudSea() {
    constexpr int kRows = 4;
    constexpr int kColumns = 6;
    constexpr Vec3 kSpacing{21, 0, kCloudTile / kRows};
    // The fixed seed gives the same sea each time. An extra draw anywhere would move the heaps
    // that come after it.
    Random random(11);
    Model sea = Plate(400, kCloudTile).Decal(0xF7A0C4);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int fromMiddle = column - kColumns / 2;
            // Odd rows are shifted by half a column, which is 10.5. Rows lie at z = -32, -16, 0
            // and 16, so the next stretch carries on at 32 with the same step.
            const Vec3 cell(fromMiddle + (row % 2 == 0 ? 0.25f : 0.75f), 0, row - kRows / 2);
            sea += Heap(random.Range(4.2f, 6.4f)).At(cell * kSpacing + Flat(random.InsideUnitSphere()) * 4.f);
        }
    }
    return sea;
}

void AddWingman(Scene& scene, Vec3 position, float period) {
    AddBackdrop(scene.Create("Wingman", position), Wingman().Scaled(0.36f))
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {2, 1.2f, 0}, .rock = {0, -2, -12}, .period = period});
}

void AddSkyscape(Scene& scene) {
    // The jet stays level, and the world banks under it.
    GameObject& world = scene.Create("World");
    // What hangs from `world` banks with it. The drifting clouds and the wingmen belong to the
    // scene and do not.
    world.Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 2, 3}, .period = 11});
    AddFlyby(world, CloudSea(), kCloudTile, -34, 36);
    AddCloudBank(world, 125, -27);
    AddDriftingClouds(scene, {0, 0, 36}, {{-17, -9, 10, 2.2f}, {19, -7, 22, 2.6f}});
    // Periods of 5 and 6.5 bring the two back into step only once in 65.
    AddWingman(scene, {-15, -5, 44}, 5);
    AddWingman(scene, {19, -3, 58}, 6.5f);
}

}  // namespace

void BuildF117(Scene& scene) {
    Arena arena(scene, {.size = {26, 26},
                        .sky = kSunrise,
                        .timeScore = 350,
                        .navigation = false,
                        .weaponDrop = {0, 6, 1},
                        .view = {.height = 19, .distance = 19}});
    AddStealthJet(arena.Set());
    AddEngines(scene);
    AddGale(scene);
    AddSkyscape(scene);

    arena.AddPlayer({0, 0, -6.5f});
    // All four stand on the deck, whose edge is about 9.3 from the middle at z = 3, and nearer to
    // the engines than the player does.
    for (const Vec3& place :
         {Vec3(-6.6f, 0, 3), Vec3(-2.4f, 0, 0.3f), Vec3(2.4f, 0, 0.3f), Vec3(6.6f, 0, 3)}) {
        arena.AddBot(place, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
