/*
 * Sets up an arena in orbit: a spaceplane for the deck, a ring of meteors round it and a planet
 * below. The fighters come last, because AddTethers needs them to exist before it can tie them to
 * the arch.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/maps.h"
#include "content/maps/shuttle/orbit.h"
#include "content/maps/shuttle/spaceplane.h"
#include "content/maps/shuttle/tethers.h"
#include "game/fighters/ai/ai_phsysical_move.h"

namespace dustup {
namespace {

const Sky kSpace{.sunlit = {1, 1, 1.02f},
                 .halfLit = {0.86f, 0.84f, 0.97f},
                 .shade = {0.58f, 0.55f, 0.88f},
                 .zenith = Hex(0x1C1646),
                 .lowSky = Hex(0x2E2570),
                 .horizon = Hex(0x4A3590),
                 .depths = Hex(0x2B1F5C),
                 .fogDistances = {900, 1000},
                 .fogDepths = {900, 1000}};

// The farthest corner of the hull's rim, at (12.6, -10.6), is about 16.5 from the centre, so the
// ring clears it by 2.5.
constexpr float kBeltRadius = 19;

GameObject& AddCrewman(Arena& arena, Vec3 position) {
    GameObject& bot = arena.AddBot(position, {.steering = BotSteering::Physical});
    bot.Require<AiPhsysicalMove>().RaycastBoundaries = true;
    return bot;
}

}  // namespace

void BuildShuttle(Scene& scene) {
    Arena arena(scene, {.size = {18, 18},
                        .sky = kSpace,
                        .killHeight = -18,
                        .navigation = false,
                        .weaponDrop = {0, 5, -2},
                        .view = {.height = 17.5f, .distance = 17.5f}});
    AddSpaceplane(arena.Set());
    AddMeteorBelt(arena.Set(), kBeltRadius);
    AddOrbit(arena.Set());

    // A braced list is evaluated from left to right, so the player joins the arena before the
    // three bots.
    AddTethers(arena.Set(), 2.5f,
               {&arena.AddPlayer({0, 0, -4.5f}), &AddCrewman(arena, {-4.5f, 0, 2}),
                &AddCrewman(arena, {4.5f, 0, 2}), &AddCrewman(arena, {-1.8f, 0, 6.5f})});
}

}  // namespace dustup
