#include "content/effects/hazard_effects.h"
#include "content/maps/f117/stealth_jet.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/clouds.h"
#include "content/maps/kit/flyby.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/turbofan.h"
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
                   .zenith = Hex(0xFF8FA8),
                   .lowSky = Hex(0xFFC08F),
                   .horizon = Hex(0xFFE9B0),
                   .depths = Hex(0xFF9FB4),
                   .fogDistances = {30, 200},
                   .fogDepths = {30, 90}};

/// A share of the field's full strength: enough to feel, and to carry a sleeper to the engines.
constexpr float kGale = 0.22f;
constexpr float kCloudTile = 80;

void AddEngines(Scene& scene) {
    GameObject& engines = scene.Create("Engines");
    for (const float x : {-5.2f, 5.2f}) {
        const Turbofan engine =
            AddTurbofan(engines, {.position = {x, 0, 9}, .cowling = 0x6E74BD, .sides = 8});
        engine.mouth.Add<JetEngine>().explosionVfx = engine.explosion;
    }
}

void AddGale(Scene& scene) {
    scene.Add<ForceField>().forceDirection = kForward * kGale;

    ParticleEffect& streaks = AddWindEffect(scene.Create("Gale", {0, 1, -10}), {34, 4, 26});
    streaks.playOnAwake = true;
    streaks.UseUnscaledTime();
}

/// A stretch of the cloud sea: heaps of puffs on a rosy bed.
Model CloudSea() {
    constexpr int kRows = 4;
    constexpr int kColumns = 7;
    constexpr float kSpacing = kCloudTile / kRows;
    Random random(11);
    Model sea = Plate(400, kCloudTile).Decal(0xF58FB4);
    for (int i = 0; i < kRows * kColumns; ++i) {
        const Vec3 cell(i % kColumns - kColumns / 2 + i / kColumns % 2 * 0.5f, 0, i / kColumns - kRows / 2);
        const Vec3 heap = cell * kSpacing + Flat(random.InsideUnitSphere()) * 6.f;
        const float size = random.Range(5.f, 8.f);
        for (const Vec3& puff : {Vec3(0, 1, 0), Vec3(-1, 0.65f, -0.3f), Vec3(0.95f, 0.7f, -0.4f)}) {
            sea += Dome(Vec3(1, 0.85f, 1) * (size * puff.y), puff.y < 1 ? 12 : 16)
                       .Graded(0xFFB0C2, 0xFFF6E6)
                       .At(heap + Flat(puff) * size);
        }
    }
    return sea;
}

void AddSkyscape(Scene& scene) {
    // The jet stays level, and the world banks under it.
    GameObject& world = scene.Create("World");
    world.Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 2, 4}, .period = 11});
    AddFlyby(world, CloudSea(), kCloudTile, -30, 34);
    AddDriftingClouds(scene, {0, 0, 36}, {{-17, -9, 10, 2.2f}, {19, -7, 22, 2.6f}, {6, -12, 30, 2}});
}

}  // namespace

void BuildF117(Scene& scene) {
    Arena arena(scene, {.size = {18, 20},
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
    for (const Vec3& place :
         {Vec3(-6.4f, 0, 3), Vec3(-2.6f, 0, -0.5f), Vec3(2.6f, 0, -0.5f), Vec3(6.4f, 0, 3)}) {
        arena.AddBot(place, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
