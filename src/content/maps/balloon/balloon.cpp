#include <array>

#include "content/maps/balloon/hot_air_balloon.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/clouds.h"
#include "content/maps/kit/farmland.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/jump_pad.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/platform_volume.h"
#include "content/maps/maps.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kAlpineDawn{.zenith = Hex(0x7F9BFF),
                      .lowSky = Hex(0xC9CFFF),
                      .horizon = Hex(0xFFE6F0),
                      .depths = Hex(0xB5E6E0),
                      .fogDistances = {45, 290},
                      .fogDepths = {30, 110}};

constexpr float kValleyFloor = -62;
constexpr float kPadFromMiddle = 5.3f;
constexpr Color kViolet = Hex(0x9C6BF5);
constexpr Color kPink = Hex(0xFF7FB5);

const std::array kCrowns = {Vec3(0, 0, 0), Vec3(7, 0, 23.5f), Vec3(-3, 0, 46)};
const std::array kColors = {BalloonColors{kCoral, kCream, kGold}, BalloonColors{kTeal, kGold, kCream},
                            BalloonColors{kViolet, kPink, kCream}};

/// The way leads only onwards: the last balloon has no pad.
void AddRoute(Scene& scene) {
    GameObject& route = scene.Create("Route");
    auto& pads = route.Add<AiDataBalloon>();
    scene.Add<AiSpringJump>();
    for (std::size_t i = 0; i < kCrowns.size(); ++i) {
        AiBaloon& balloon = AddPlatformVolume(route, static_cast<int>(i), kCrowns[i], kCrownRadius);
        if (i + 1 == kCrowns.size()) break;

        const Vec3 way = Normalized(kCrowns[i + 1] - kCrowns[i]);
        const JumpPadPlan plan{.position = kCrowns[i] + way * kPadFromMiddle,
                               .target = kCrowns[i + 1] - way * 3.f};
        balloon.Spring = AddJumpPad(route, plan).Owner();
        pads.springs.push_back(balloon.Spring);
    }
}

Model Mountain(float radius, float height) {
    const auto ridged = [](Vec3 point) {
        return point + Flat(point) * (0.14f * std::sin(5 * std::atan2(point.x, point.z)));
    };
    const Contour slope = {
        {radius, 0}, {0.55f * radius, 0.4f * height}, {0.12f * radius, 0.93f * height}, {0, height}};
    return Lathe(slope, 0, 20)
        .Warped(ridged)
        .Graded(0x6FC79A, 0x8A7FE8)
        .Banded(0xFFFFFF, 0.68f * height, 2 * height, Normalized({0.12f, 1, 0.1f}));
}

Model Valley() {
    const FarmlandPlan meadows{
        .crops = {Hex(0x7FDB8A), Hex(0xA8E87F), Hex(0x5FCB8F), Hex(0xC9A8F5), Hex(0xE8F08F), Hex(0x8FE0A0)},
        .lanes = Hex(0xE0F5C9),
        .field = 20,
        .reach = 210,
        .treeHeight = 4.5f};
    const Contour shore =
        Loop({{-34, 30}, {-20, 62}, {-26, 100}, {0, 135}, {18, 110}, {2, 70}, {-4, 34}, {-20, 14}});
    Model valley =
        Farmland(meadows) +
        Patch(shore).Decal(0x5CC8F5).Patterned(Pattern::Speckles, 0xD2F4FF, {5, 1, 2}).At(0, 0.6f, 0);
    for (const Vec4& peak : {Vec4(-72, 175, 48, 70), Vec4(-22, 215, 55, 84), Vec4(38, 200, 46, 68),
                             Vec4(92, 185, 55, 80), Vec4(-120, 200, 55, 74)}) {
        valley += Mountain(peak.z, peak.w).At(peak.x, 0, peak.y);
    }
    return valley;
}

void AddFloating(GameObject& festival, const Model& balloon, Spot spot) {
    const float period = 6 + static_cast<float>(festival.ChildCount());
    AddBackdrop(festival, balloon, spot)
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 1.2f, 0}, .rock = {0, 6, 2}, .period = period});
}

void AddFestival(Arena& arena) {
    AddBackdrop(arena.Set(), Valley(), {kUp * kValleyFloor});
    AddDriftingClouds(arena.scene, {-0.9f, 0, 0},
                      {{-12, -26, 34, 3}, {20, -22, 66, 3.5f}, {-20, -10, 110, 4.5f}});

    GameObject& festival = arena.scene.Create("Festival");
    AddFloating(festival, ChickBalloon().Scaled(1.7f), {{13, 14, 84}, 12});
    AddFloating(festival, FarBalloon({0x35B2FF, kCream, kCoral}), {{-14, -8, 27}});
    AddFloating(festival, FarBalloon({kGold, 0xFF8A1E, kCream}), {{-21, 12, 76}});
    AddFloating(festival, FarBalloon({kPink, kCream, kViolet}), {{19, -12, 52}});
    AddFloating(festival, FarBalloon({kLeaf, kCream, kGold}), {{-8, -12, 98}});
    AddFloating(festival, FarBalloon({kCoral, kGold, kCream}).Scaled(0.8f), {{15, -30, 14}});
    AddFloating(festival, FarBalloon({kViolet, kCream, kTeal}), {{-6, 22, 135}});
}

}  // namespace

void BuildBalloon(Scene& scene) {
    Arena arena(scene, {.size = {16, 16},
                        .sky = kAlpineDawn,
                        .timeScore = 400,
                        .killHeight = -6,
                        .view = {.height = 18, .distance = 19, .pitch = 38}});
    for (std::size_t i = 0; i < kCrowns.size(); ++i) AddFightingBalloon(arena.Set(), kCrowns[i], kColors[i]);
    AddRoute(scene);
    AddFestival(arena);
    arena.director.SpecialActions = true;

    GameObject& player = arena.AddPlayer({0, 0, -3.5f});
    player.Add<BalloonIndex>();
    player.Add<BalloonSpecialFix>();
    for (std::size_t i = 0; i < kCrowns.size(); ++i) {
        GameObject& bot = arena.AddBot<BalloonIndex, BalloonSpecialFix, AiSpecialBalloon>(
            kCrowns[i] + Vec3(i == 1 ? 3 : -3, 0, 3));
        bot.Require<BalloonIndex>().currentBalloon = static_cast<int>(i);
    }
}

}  // namespace dustup
