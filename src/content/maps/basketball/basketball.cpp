/*
 * Lays out a street court at sunset: the yard with its court, fence and wall, then the street and
 * the skyline, and after them the hoop, the fighters and the giant ball. `BuildBasketball` opens
 * the arena and hands its set to the helpers, which place their models around the court. The yard
 * is centred on z = 3 rather than 0, so its edges are measured from `kYardCenter`. Flat layers are
 * kept apart by small steps in height: the street at -0.4, the pavement at -0.06, the asphalt at
 * -0.02 and the court from 0 up.
 */
#include "content/maps/basketball/giant_ball.h"
#include "content/maps/basketball/hoop.h"
#include "content/maps/basketball/street_props.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/props/sports.h"
#include "content/maps/kit/scenery/city.h"
#include "content/maps/kit/scenery/town_house.h"
#include "content/maps/maps.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kSunsetSky{.sun = {-0.45f, 1, -0.4f},
                     .sunlit = {1.04f, 0.96f, 0.92f},
                     .halfLit = {0.94f, 0.8f, 0.88f},
                     .shade = {0.62f, 0.53f, 0.84f},
                     .zenith = Hex(0xC878D8),
                     .lowSky = Hex(0xFF9DB5),
                     .horizon = Hex(0xFFC9A0),
                     .depths = Hex(0xA888E0),
                     .fogDistances = {25, 260}};

/// The fenced yard, which runs on behind the baseline to the wall.
const Vec2 kYardSize{23, 28};
// Puts the yard between z = -11 and z = 17, which leaves 6.5 behind the baseline for the hoop and
// the benches.
constexpr Vec3 kYardCenter{0, 0, 3};
constexpr float kBaseline = 10.5f;
constexpr float kFenceHeight = 3.2f;

Model Court() {
    // Nothing below refers to it, so it can act only by being alive while the shapes are built. It
    // needs its name, as an unnamed temporary would be gone by the next line.
    const Detail smooth(2.2f);
    constexpr Color kPaint = Hex(0xF2B48E);
    constexpr float kHalfway = -9.5f;
    constexpr float kFoulLine = 1.5f;
    constexpr float kLength = kBaseline - kHalfway;
    constexpr Vec3 kMiddle{0, 0, kBaseline - kLength / 2};
    constexpr Vec3 kKeyMiddle{0, 0, (kBaseline + kFoulLine) / 2};

    // Stretched along z, the half-disc reaches 9 * 1.55 = 13.95 in from the baseline, to z =
    // -3.45. The chalk arc of radius 9 below must keep the same stretch, or the line would leave
    // the edge of the fill.
    const Model arcFill = Ring(0, 9, 90, 270).Scaled(1, 1, 1.55f).Decal(0x5CC8C0).At(0, 0.02f, kBaseline);
    const Model key = Plate(6, kBaseline - kFoulLine).At(kKeyMiddle) + Ring(0, 3, -90, 90).At(0, 0, kHalfway);
    Model lines = ChalkBox(20, kLength).At(kMiddle) + ChalkBox(6, kBaseline - kFoulLine).At(kKeyMiddle);
    lines += ChalkArc(9, 90, 270).Scaled(1, 1, 1.55f).At(0, 0, kBaseline) +
             ChalkArc(3, 90, 270).At(0, 0, kFoulLine);
    lines += ChalkArc(3, -90, 90).At(0, 0, kHalfway) + Patch(Star(5, 1.1f, 0.5f)).At(0, 0, kHalfway + 1.35f);
    // Each tick is 0.6 wide about x = 3.3, so it starts on the edge of the key at x = 3 and points
    // outwards.
    lines += Plate(0.6f, kChalkWidth).Row(3, {0, 0, 1.5f}).At(3.3f, 0, 4.4f).Mirrored();

    // The rays of a setting sun, painted from the halfway line.
    const Model rays = Ring(3.4f, 9.4f, -5, 5).Fanned(9, -80, 80).Decal(0xF8C6A0).At(0, 0.01f, kHalfway);

    // From the bottom up: paint at 0, rays at 0.01, arc at 0.02, key at 0.035 and lines at 0.05. A
    // new layer needs a height of its own.
    return Plate(20, kLength).Decal(kPaint).At(kMiddle) + rays + arcFill +
           key.Decal(0x9C86EC).At(0, 0.035f, 0) + lines.Decal(0xFFF8EE).At(0, 0.05f, 0);
}

/// Along x. No body is thrown over it, for its collider reaches much higher than its wire.
void AddWireFence(GameObject& set, Spot middle, float length) {
    // Rounding down keeps a bay at least 4.5 wide: a length of 23 gives 5 bays of 4.6, and 28
    // gives 6 of about 4.67. The length must be 4.5 or more, for with no bays the spacing below
    // would divide by zero.
    const int bays = static_cast<int>(length / 4.5f);
    const Model posts =
        Cylinder(0.15f, kFenceHeight + 0.2f, 0, 6).Standing().Row(bays + 1, {length / bays, 0, 0});
    const Model rail = Cylinder(0.1f, length, 0, 6).Turned(0, 0, 90).At(0, kFenceHeight, 0);
    const Model kerb = Box({length + 0.8f, 0.5f, 0.8f}).Standing().Matte(0xD9CCF0);
    AddSolid(set, (posts + rail).Matte(kSteel) + kerb, middle, Bounds::Around({0, 7, 0}, {length, 14, 0.8f}));
    AddVeil(set, ChainLink(length, kFenceHeight, 0.62f).Decal(0xF0F4FF).Faded(0.6f), middle);
}

void AddYard(GameObject& set) {
    const Vec2 half = kYardSize / 2.f;
    // Reaches 1 further than the asphalt on each side, so that there is still ground under the
    // fence and the wall.
    AddGround(set, Rectangle(kYardSize + 2.f), 6, {kYardCenter});
    const Model asphalt =
        Plate(kYardSize.x, kYardSize.y).Decal(0x8A84CC).Patterned(Pattern::Speckles, 0xA09ADC, 0.8f);
    AddFlooring(set, asphalt, {kYardCenter + kDown * 0.02f});
    AddFlooring(set, Court());

    AddWireFence(set, {kYardCenter + kBack * half.y}, kYardSize.x);
    for (const Vec3& side : {kLeft, kRight})
        AddWireFence(set, {kYardCenter + side * half.x, 90}, kYardSize.y);
    AddSolid(set, MuralWall(kYardSize.x + 1, 4.6f), {kYardCenter + kForward * half.y},
             Bounds::Around({0, 7, 0}, {kYardSize.x, 14, 1}));

    AddSolid(set, ParkBench(), {{7.6f, 0, 15.4f}});
    AddSolid(set, ParkBench(), {{-7.6f, 0, 15.4f}});
    // The seat of the bench ends at 0.96, so resting at 1.08 leaves the box room to bob without
    // sinking into it.
    AddProp(set.OwningScene().Create("Music"), Boombox(), {{7.2f, 1.08f, 15.2f}, 12})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.1f, 0}, .rock = {0, 0, 5}, .period = 0.45f});
}

void AddStreet(GameObject& set) {
    // 30 by 35 about the yard's centre, so its kerbs run at x = 15 on either side and at z = -14.5
    // in front. The parked cars are placed from these: one 3 wide at x = 16.9 begins at 15.4, just
    // off the kerb.
    const Model pavement = Slab(Rectangle(kYardSize + 7.f, 1.2f), 0.4f, 0).Decal(0xC4B4E4);
    AddFlooring(set, pavement.Patterned(Pattern::Tiles, 0xAC9CD6, 1.75f), {kYardCenter + kDown * 0.06f});

    constexpr Color kTarmac = Hex(0x625CA0);
    const Model lane = Plate(90, 0.25f).Decal(kGold).Patterned(Pattern::Dashes, kTarmac, 3).At(0, 0.04f, 0);
    const Model crossing = Plate(4, 0.7f).Decal(0xE4DCF8).Row(6, {0, 0, 1.3f}).At(3, 0.08f, -19);
    AddBackdrop(set,
                Plate(260, 260).Decal(kTarmac) + lane.At(0, 0, -19) + crossing +
                    lane.Turned(0, 90).At(19.5f, 0, 10).Mirrored(),
                {{0, -0.4f, 0}});

    AddProp(set, ParkedCar(kGold), {{-5.5f, -0.4f, -16.6f}, 90});
    AddProp(set, ParkedCar(kCoral), {{16.9f, -0.4f, 6}});
    AddProp(set, ParkedCar(kTeal), {{-16.9f, -0.4f, 10}});
    AddProp(set, Hydrant(), {{6.5f, 0, -13.2f}});
    // The arm of a lamp points to -z, and these yaws swing it inwards, over the fence and towards
    // the court.
    AddProp(set, StreetLamp(), {{12.8f, 0, 13}, 70});
    AddProp(set, StreetLamp(), {{-12.8f, 0, 13}, -70});
}

/// Houses with their lamps lit round three sides of the block, and towers beyond them.
Model Neighbourhood() {
    constexpr float kFrontage = 9.8f;
    // A fixed seed gives the same town on each visit. The houses and towers draw from it in turn,
    // so adding, removing or reordering a draw changes whatever is built after it.
    Random random(3);
    const auto house = [&](int storeys) {
        const Pigment wall = random.Pick(kCityPastels);
        return TownHouse({.sideBays = 2,
                          .storeys = storeys,
                          .wall = wall.Darker(0.15f),
                          .trim = wall.Darker(0.5f),
                          .litShare = 0.6f,
                          .seed = random.Bits()})
            .Standing(-0.4f);
    };

    Model block;
    // Seven houses behind the wall, the middle three with one storey and the outer ones with two.
    for (int i = -3; i <= 3; ++i) block += house(std::abs(i) < 2 ? 1 : 2).At(i * kFrontage, 0, 32);
    for (int i = 0; i < 4; ++i) {
        for (const float hand : {-1.f, 1.f})
            block += house(random.Range(2, 4)).Turned(0, hand * 90).At(hand * 27.5f, 0, 21 - i * kFrontage);
    }
    // The towers are 7.5 wide and 10.5 apart, so that sky shows between them, and their random
    // depths keep them from forming a straight front.
    for (int i = -5; i <= 5; ++i) {
        const Model tower = Box({7.5f, random.Range(9.f, 22.f), 7.5f}, 0).Standing();
        block += WithWindows(tower, 0x6A55C0).At(i * 10.5f, 0, random.Range(62.f, 80.f));
    }
    return block;
}

}  // namespace

void BuildBasketball(Scene& scene) {
    Arena arena(scene, {.size = {20, 20},
                        .sky = kSunsetSky,
                        .timeScore = 400,
                        .navigation = false,
                        .weaponDrop = {2, 6, -3}});
    AddYard(arena.Set());
    AddStreet(arena.Set());
    AddBackdrop(arena.Set(), Neighbourhood());
    AddHoop(arena, {0, 0, kBaseline + 1});

    // Nobody starts inside a trap: the nearest fighter is about 7.5 from the ball's mark and about
    // 6.8 from the middle of the hoop's target.
    arena.AddPlayer({0, 0, -3});
    arena.AddBot({8, 0, 3}, {.steering = BotSteering::Physical});
    arena.AddBot({5.5f, 0, 7.5f}, {.steering = BotSteering::Physical});
    arena.AddBot({1.8f, 0, 2.6f}, {.steering = BotSteering::Physical});
    arena.AddBot({4, 0, -5}, {.steering = BotSteering::Physical, .reserve = true});
    AddGiantBall(arena, {-5.6f, 0, 3.6f});
}

}  // namespace dustup
