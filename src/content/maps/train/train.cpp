/*
 * Builds the level fought on the roofs of three coaches. BuildTrain sets up the arena, and
 * AddTrain then lines the coaches up along +z with the engine ahead. The coaches are laid out at
 * fixed places, and the speed goes to AddValleyLine, which scrolls the scenery past them. AddCoach
 * gives a coach its body, roof edges and riding components; AddTrain then adds its jump pad and
 * records the spring in AiDataTrain.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/riding.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/maps.h"
#include "content/maps/train/rolling_stock.h"
#include "content/maps/train/valley.h"
#include "engine/graphics/drawables/static_batch.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/train_tactic.h"
#include "game/levels/launchers/jump_spring.h"
#include "game/levels/vehicles/rattle.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kSpeed = 24;
// Roofs are 17 long, so 20.5 leaves a gap of 3.5 between neighbours. The fighters' posts in
// BuildTrain are plain numbers that have to follow if this changes.
constexpr Vec3 kCoachSpacing{0, 0, 20.5f};
const std::array<Livery, 3> kLiveries = {{{kCoral, 0xF7E3C4}, {0x3F8CF0, 0xD3E2F7}, {0x9B62E8, 0xEBDCF5}}};
// AddCoach indexes kLiveries by coach, so this must not exceed its three entries. BuildTrain
// writes the 3 out again for the arena's length.
constexpr int kCoaches = 3;

constexpr JumpPadPlan kPadOnward{.position = {2.8f, 0, 6.4f}, .target = {1, 0, 17.5f}, .angle = 48};
/// The leading coach has nothing ahead but the engine, so its pad leads back.
constexpr JumpPadPlan kPadBack{.position = {-3, 0, -6.6f}, .target = {-1, 0, -20}, .angle = 48};

const Sky kAlpineSky{.zenith = Hex(0x3FA2FF),
                     .lowSky = Hex(0xA5E4FF),
                     .horizon = Hex(0xE4F8FF),
                     .depths = Hex(0xB5ECD8),
                     .horizonHeight = 1.04f,
                     .fogDistances = {45, 290},
                     .fogDepths = {25, 90}};

/// Rails round the corners, and a wide open stretch in the middle of either side.
void AddRoofEdges(GameObject& coach, bool railedAhead, bool railedBehind) {
    constexpr float kOpening = 3.6f;
    const Vec2 half = kCoachRoof / 2.f - 0.25f;
    for (const float x : {-half.x, half.x}) {
        AddRailing(coach, {x, 0, -kOpening}, {x, 0, kOpening}, ".");
        for (const float end : {-1.f, 1.f})
            AddGrabRail(coach, {x, 0, end * kOpening}, {x, 0, end * half.y}, kCream);
    }
    // A grab rail closes the front of the leading coach and the back of the rear one. Ends that
    // face another coach get the same railing as the open stretches of the sides.
    for (const float z : {-half.y, half.y}) {
        const Vec3 left(0.5f - half.x, 0, z);
        const Vec3 right(half.x - 0.5f, 0, z);
        if (z > 0 ? railedAhead : railedBehind) {
            AddGrabRail(coach, left, right, kCream);
        } else {
            AddRailing(coach, left, right, ".");
        }
    }
}

/// They are numbered from the back of the train.
GameObject& AddCoach(Scene& scene, int index) {
    const bool leads = index == kCoaches - 1;
    GameObject& coach = scene.Create("Coach", kCoachSpacing * static_cast<float>(index));
    AddSolid(coach, Coach(kLiveries[index]), {},
             Bounds::Around({0, -3, 0}, {kCoachRoof.x + 0.4f, 6, kCoachRoof.y + 0.2f}));
    AddFlooring(coach, CoachRoofMarkings(kLiveries[index]));
    AddRoofEdges(coach, leads, index == 0);
    // The body, flooring and edges must be in place by now. The jump pad is added after AddCoach
    // returns, so it is no part of this batch.
    BatchStatic(coach);

    coach.Add<WagonRattle>();
    AddWagonRoof(coach, kCoachRoof, index);
    AddBotBoundary(coach, Rectangle(kCoachRoof + 2 * kBoundaryMargin));
    return coach;
}

void AddTrain(Scene& scene) {
    // Created before the coaches because the loop fills its Springs, in coach order: Springs[0] is
    // on the rear coach.
    auto& train = scene.Add<AiDataTrain>();
    for (int index = 0; index < kCoaches; ++index) {
        const JumpPadPlan& pad = index < kCoaches - 1 ? kPadOnward : kPadBack;
        train.Springs.push_back(AddJumpPad(AddCoach(scene, index), pad).Owner());
    }
    // 20.5 * 2.5 + 1.5 puts the tender's back at z = 52.75, which is 3.25 beyond the leading
    // roof's front edge at 49.5.
    AddLocomotive(scene.Create("Engine"), kCoachSpacing * (kCoaches - 0.5f) + kForward * 1.5f);
}

}  // namespace

void BuildTrain(Scene& scene) {
    Arena arena(scene,
                {.size = {kCoachRoof.x, 3 * kCoachSpacing.z},
                 .sky = kAlpineSky,
                 .killHeight = -5,
                 .navigation = false,
                 .weaponDrop = kCoachSpacing + Vec3(0, 6, -3),
                 .view = {.height = 16, .distance = 17.5f, .pitch = 34, .homeOffset = {3.6f, 7.5f, -18}}});
    AddTrain(scene);
    AddValleyLine(scene, kSpeed);
    AddClouds(arena.Set(), {{-75, 34, 200, 7}, {8, 22, 240, 8}});

    arena.director.SpecialActions = true;
    arena.AddPlayer({1, 0, -4.5f}).Add<WagonChild>();
    // One post to a coach: 2.5, 25 and 45 fall on roofs that span -8.5 to 8.5, 12 to 29 and 32.5
    // to 49.5. The player shares the rear one.
    for (const Vec3& post : {Vec3(-3, 0, 2.5f), Vec3(-2, 0, 25), Vec3(1, 0, 45)}) {
        MindBoundaries(arena.AddBot<AiSpecialTrain, WagonChild>(post, {.steering = BotSteering::Physical}));
    }
}

}  // namespace dustup
