/*
 * Builds a chain of three balloons to fight on, linked by jump pads, above a valley with scenery
 * balloons adrift around them. One index runs through it all: it picks a balloon's crown and
 * colours, numbers its platform volume and tells a rival where it belongs. The crowns lie at y =
 * 0, and the route, pads and rivals are placed relative to them, so moving a crown takes these
 * along but not the festival.
 */
#include <array>

#include "content/maps/balloon/hot_air_balloon.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/platform_volume.h"
#include "content/maps/kit/scenery/birds.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/farmland.h"
#include "content/maps/kit/scenery/mountain.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/maps.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kAlpineDawn{.zenith = Hex(0x5C9BFF),
                      .lowSky = Hex(0xB5D2FF),
                      .horizon = Hex(0xF5E6FF),
                      .depths = Hex(0xB0D8FA),
                      .fogDistances = {70, 340},
                      .fogDepths = {40, 140}};

constexpr float kValleyFloor = -62;
constexpr float kPadFromMiddle = 5.3f;
constexpr Color kViolet = Hex(0x9C6BF5);
constexpr Color kPink = Hex(0xFF7FB5);

// In the order of the route. kColors is read with the same index, so it needs an entry for each
// crown.
const std::array kCrowns = {Vec3(0, 0, 0), Vec3(7, 0, 23.5f), Vec3(-3, 0, 46)};
const std::array kColors = {BalloonColors{kCoral, kCream, kGold}, BalloonColors{kTeal, kGold, kCream},
                            BalloonColors{kViolet, kPink, kCream}};

// Measured from the valley floor, which is put at -62 as a whole. The tallest peak, at 58, thus
// ends 4 below the crowns.
struct Peak {
    Vec3 foot;
    float radius;
    float height;
};

/// They close the far end of the valley.
constexpr Peak kPeaks[] = {{{-135, 0, 110}, 50, 52}, {{-92, 0, 140}, 48, 58}, {{-48, 0, 152}, 42, 48},
                           {{-12, 0, 176}, 48, 54},  {{28, 0, 156}, 40, 42},  {{66, 0, 160}, 48, 56},
                           {{110, 0, 135}, 48, 50}};

/// The way leads only onwards: the last balloon has no pad.
void AddRoute(Scene& scene) {
    GameObject& route = scene.Create("Route");
    auto& pads = route.Add<AiDataBalloon>();
    scene.Add<AiSpringJump>();
    for (std::size_t i = 0; i < kCrowns.size(); ++i) {
        AiBaloon& balloon = AddPlatformVolume(route, static_cast<int>(i), kCrowns[i], kCrownRadius);
        // The break comes after this call, so the last balloon gets its volume as well, but no
        // spring. It also keeps the code below from reading a crown past the end. For three
        // balloons, `springs` ends up with two entries, the one at i leading from balloon i to i +
        // 1.
        if (i + 1 == kCrowns.size()) break;

        // The pad stands 5.3 from the middle on the side of the next balloon, and the jump is
        // aimed 3 short of that one's middle. From the first crown to the second, 24.5 apart, the
        // pad is at about (1.5, 0, 5.1) and the target at (6.1, 0, 20.6), a leap of 16.2.
        const Vec3 way = Normalized(kCrowns[i + 1] - kCrowns[i]);
        const JumpPadPlan plan{.position = kCrowns[i] + way * kPadFromMiddle,
                               .target = kCrowns[i + 1] - way * 3.f};
        balloon.Spring = AddJumpPad(route, plan).Owner();
        pads.springs.push_back(balloon.Spring);
    }
}

Model Valley() {
    const FarmlandPlan meadows{
        .crops = {Hex(0x7FDB8A), Hex(0xA8E87F), Hex(0x5FCB8F), Hex(0xC9A8F5), Hex(0xE8F08F), Hex(0x8FE0A0)},
        .lanes = Hex(0xE0F5C9),
        .field = 20,
        .reach = 150,
        .treeHeight = 4.5f};
    const Contour shore =
        Loop({{-34, 30}, {-20, 62}, {-26, 100}, {0, 135}, {18, 110}, {2, 70}, {-4, 34}, {-20, 14}});
    // The lake is raised by 0.6 to lie clear of the fields, which would otherwise show through it.
    Model valley =
        Farmland(meadows) +
        Patch(shore).Decal(0x5CC8F5).Patterned(Pattern::Speckles, 0xD2F4FF, {5, 1, 2}).At(0, 0.6f, 0);
    for (const Peak& peak : kPeaks) valley += Mountain(peak.radius, peak.height).At(peak.foot);
    return valley;
}

void AddFloating(GameObject& festival, const Model& balloon, Spot spot) {
    // Read before the new balloon is added, so the first one gets a period of 6. The count grows
    // with the festival and gives later balloons longer periods, which keeps them from bobbing in
    // step.
    const float period = 6 + static_cast<float>(festival.ChildCount());
    AddBackdrop(festival, balloon, spot)
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 1.2f, 0}, .rock = {0, 6, 2}, .period = period});
}

void AddFestival(Arena& arena) {
    AddBackdrop(arena.Set(), Valley(), {kUp * kValleyFloor});
    AddDriftingClouds(arena.scene, {-0.9f, 0, 0},
                      {{-12, -26, 34, 3}, {20, -22, 66, 3.5f}, {-20, -10, 110, 4.5f}});

    AddBirds(arena.scene, {2, -32, 34}, 22, kCream);

    // An object of its own, so that the count used for the periods starts at zero.
    GameObject& festival = arena.scene.Create("Festival");
    AddFloating(festival, ChickBalloon().Scaled(1.7f), {{17, 3, 76}, 12});
    AddFloating(festival, FarBalloon({0x35B2FF, kCream, kCoral}), {{-14, -8, 27}});
    AddFloating(festival, FarBalloon({kGold, 0xFF8A1E, kCream}), {{-21, 4, 72}});
    AddFloating(festival, FarBalloon({kPink, kCream, kViolet}), {{20, -16, 48}});
    AddFloating(festival, FarBalloon({kLeaf, kCream, kGold}), {{-8, -12, 98}});
    AddFloating(festival, FarBalloon({kCoral, kGold, kCream}).Scaled(0.8f), {{15, -30, 14}});
    AddFloating(festival, FarBalloon({kViolet, kCream, kTeal}), {{-6, 22, 135}});
}

/// It waits on its balloon until the player gets there.
void AddRival(Arena& arena, int balloon, Vec3 place) {
    // `place` is relative to the crown: {3, 0, 3} on balloon 1 becomes (10, 0, 26.5). The index is
    // not checked and has to be below the number of crowns.
    GameObject& bot =
        arena.AddBot<BalloonIndex, BalloonSpecialFix, AiSpecialBalloon>(kCrowns[balloon] + place);
    // The place alone does not tell the bot which balloon it is on, so the index is set here and
    // has to agree with the crown used above.
    bot.Require<BalloonIndex>().currentBalloon = balloon;
}

}  // namespace

void BuildBalloon(Scene& scene) {
    // The kill height of -6 lies a little below the crowns at 0 and far above the valley at -62,
    // so a fall is over long before the fields.
    Arena arena(scene, {.size = {28, 32},
                        .sky = kAlpineDawn,
                        .timeScore = 400,
                        .killHeight = -6,
                        .view = {.height = 18, .distance = 19, .pitch = 35}});
    for (std::size_t i = 0; i < kCrowns.size(); ++i) AddFightingBalloon(arena.Set(), kCrowns[i], kColors[i]);
    AddRoute(scene);
    AddFestival(arena);
    arena.director.SpecialActions = true;

    GameObject& player = arena.AddPlayer({0, 0, -3.5f});
    player.Add<BalloonIndex>();
    player.Add<BalloonSpecialFix>();
    AddRival(arena, 0, {-4.2f, 0, 1.8f});
    AddRival(arena, 1, {3, 0, 3});
    AddRival(arena, 2, {-2, 0, 3.5f});
}

}  // namespace dustup
