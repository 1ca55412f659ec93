/*
 * Builds the tennis map: an oval deck on a glass tower, with a net across it, a racket monument
 * beside it, and other towers and clouds below. BuildTennis makes the Arena first, since the steps
 * after it hang their objects on the arena's set or scene, and places the fighters last.
 * DeckOutline is the shared shape: ground, floor, bowl and barrier are built from it at various
 * scales, so a change there moves them together.
 */
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/props/pennant.h"
#include "content/maps/kit/props/sports.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/set_pieces/trap_plate.h"
#include "content/maps/maps.h"
#include "content/maps/tennis/court_props.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "game/levels/launchers/free_jump.h"
#include "game/levels/traps/collider_remover.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kHighNoonSky{.sun = {0.4f, 1, -0.45f},
                       .shade = {0.62f, 0.66f, 0.9f},
                       .zenith = Hex(0x2478F0),
                       .lowSky = Hex(0x74C8FF),
                       .horizon = Hex(0xB8E4FF),
                       .depths = Hex(0x6FAEF8),
                       .fogDistances = {30, 260},
                       .fogDepths = {18, 70}};

constexpr int kDeckSides = 16;
const Vec2 kDeckRadii{10.2f, 13};
const Vec2 kCourtSize{10.4f, 18.6f};
constexpr Vec3 kNetSize{8.4f, 1.6f, 0.4f};

/// An oval with a flat side at each end, anticlockwise from the right of the near one.
Contour DeckOutline(float scale = 1) {
    Contour outline;
    for (int i = 0; i < kDeckSides; ++i)
        outline.push_back(Polar(360.f * (i + 0.5f) / kDeckSides - 90, scale) * kDeckRadii);
    return outline;
}

Model Court() {
    constexpr float kSinglesWidth = 8;
    constexpr float kServiceLength = 10;
    Model lines = ChalkBox(kCourtSize.x, kCourtSize.y) + ChalkBox(kSinglesWidth, kCourtSize.y);
    lines += ChalkBox(kSinglesWidth, kServiceLength) + Plate(kChalkWidth, kServiceLength);
    lines += Plate(kChalkWidth, 0.7f).Row(2, {0, 0, kCourtSize.y - 0.7f});
    // Each layer lies 0.015 above the last, as flat shapes at one height would flicker through
    // each other.
    return Patch(DeckOutline()).Decal(0x7ADBB4) + Patch(DeckOutline(0.93f)).Decal(0x5FCBA4).At(0, 0.015f, 0) +
           Plate(kCourtSize.x, kCourtSize.y).Decal(0x8486E4).At(0, 0.03f, 0) +
           lines.Decal(0xF0F2FF).At(0, 0.045f, 0);
}

/// Fighters walk round it, and a thrown body may skim it.
void AddNet(GameObject& set) {
    const Model post = Cylinder(0.2f, kNetSize.y + 0.2f, 0, 8).Standing().Matte(kNavy) +
                       Ball(0.28f, 8).Glossy(kGold).At(0, kNetSize.y + 0.35f, 0);
    const Model tape = Box({kNetSize.x, 0.26f, 0.16f}).Matte(kCream).At(0, kNetSize.y, 0) +
                       Box({0.2f, kNetSize.y, 0.1f}, 0).Standing().Decal(kCream);
    // The bounds are centred at half the net's height, so the box stands on the deck. It ends at x
    // = 4.2 and the deck's edge there is at 10, which leaves nearly 6 to walk through on each
    // side.
    GameObject& net = AddSolid(set, post.Row(2, {kNetSize.x, 0, 0}) + tape, {},
                               Bounds::Around(kUp * (kNetSize.y / 2), kNetSize));
    net.Add<ColliderRemover>();
    AddVeil(net, Netting(kNetSize.x, kNetSize.y, 0.3f).Decal(0x2B2F68).Faded(0.85f));

    GameObject& cord = AddPiece(net, "Net cord", {kUp * (kNetSize.y + 0.2f)});
    // The trigger is 0.4 high around 1.8, so it covers 1.6 to 2 and starts where the solid box
    // ends.
    cord.Add<BoxCollider>(WithY(kNetSize, 0.4f)).isTrigger = true;
    cord.Add<FreeJump>();
}

// One pane fills any length, so the number of bays isn't needed. The side runs along z, centred,
// and its base and rail are slightly longer than `length`, so neighbours overlap at the corners.
Model Balustrade(float length, int /*bays*/) {
    const Model glass = Box({0.2f, 1.3f, length}, 0).Glowing(0xB4E8FF, 0.5f).Outlined(0).At(0, 1.05f, 0);
    const Model frame = Box({0.8f, 0.45f, length + 0.3f}).Standing() +
                        Box({0.34f, 0.24f, length + 0.2f}).At(0, 1.8f, 0) +
                        Box({0.3f, 1.8f, 0.24f}, 0).Standing().Row(2, {0, 0, length - 0.2f});
    return glass.Patterned(Pattern::Hazard, 0xD4F4FF, 2.4f) + frame.Matte(0x3F5FC8);
}

/// Glass and white ribs, hanging from the origin.
Model Shaft(float radius, Pigment glass, int sides) {
    constexpr float kHeight = 70;
    // The profile goes up the wall and in to the axis, so the top is closed and the foot, 70 down,
    // is open.
    const Model walls = Lathe({{radius, -kHeight}, {radius, 0}, {0, 0}}, 0, sides).Decal(glass);
    const Model rib = Box({0.4f, kHeight, 0.4f}, 0).Decal(kCream).At(0, -kHeight / 2, radius);
    return walls.Patterned(Pattern::Bands, glass.Lighter(0.45f), 2.2f) + rib.Around(sides);
}

void AddDeck(Arena& arena) {
    GameObject& set = arena.Set();
    AddGround(set, DeckOutline(1.04f), 3);
    AddFlooring(set, Court());
    AddFlooring(set, Slab(DeckOutline(1.06f), 1.1f).Matte(kCream), {{0, -0.08f, 0}});
    const Model bowl = Slab(DeckOutline(0.8f), 3, 0).Tapered(1.28f).Decal(0x5F8FE8).At(0, -1, 0);
    AddBackdrop(set, bowl + Shaft(9.2f, 0x4F9CF0, 12).Scaled(1, 1, 1.16f).At(0, -3, 0));
    // One mark for each of the 16 sides, in DeckOutline's order. The dots fall on both ends, 7 and
    // 15, and on the three middle sides of each flank, 2 to 4 and 10 to 12.
    AddBarrier(set, DeckOutline(),
               {"#", "#", ".", ".", ".", "#", "#", ".", "#", "#", ".", ".", ".", "#", "#", "."}, Balustrade);

    AddNet(set);
    // The bounds stop at a height of 4 and leave out the parasol, which starts at 5.4.
    AddSolid(set, UmpireChair(), {{-6.4f, 0, 7.4f}, -50}, Bounds::Around({0, 2, 0}, {1.8f, 4, 1.8f}));
    AddSolid(set, BallBasket(), {{6.2f, 0, -8}});
    AddProp(set,
            TennisBall(0.3f).Standing().AtEach({{4.6f, 0, -9.9f}, {-6.2f, 0, -7.8f}, {-3.9f, 0, 10.2f}}));
    AddTrapPlates(arena, {-2, 0, 7.2f}, 2, kRight * 4.f);
    for (const float x : {-7.4f, 7.4f}) AddTrapPlates(arena, {x, 0, -3.6f});
    AddPennant(set, {-5.7f, 0, 11}, 5, kCoral, 1.8f);
}

/// A racket on an outrigger keeps a ball in the air.
void AddMonument(Arena& arena) {
    constexpr Vec3 kFoot{8, -1.8f, 13.4f};
    AddProp(arena.Set(), Cylinder(1.5f, 1, 0.15f, 12).Matte(kCream), {kFoot});
    AddProp(arena.Set(), Beam({5, -1.8f, 9}, kFoot, 0.8f).Matte(kCream));

    GameObject& racket = AddProp(arena.scene.Create("Monument"), GiantRacket().Turned(0, 0, 16), {kFoot, 15});
    // The strings belong to the racket and share its lean of 16 degrees, so they rock with it and
    // stay in the hoop.
    AddVeil(racket, GiantRacketStrings().Turned(0, 0, 16));
    racket.Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 10, 4}, .period = 2.4f});
    // The ball goes on the racket's parent, or it would rock along with the racket. Equal periods
    // of 2.4 keep the two in step.
    AddProp(*racket.Parent(), TennisBall(1), {{3.6f, 2.4f, 15}})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0.4f, 0.7f, 0}, .period = 2.4f, .spin = 90});
}

/// The tops of the other towers, which are all that stands above the clouds.
void AddSkyline(Arena& arena) {
    constexpr std::array kTints = {Hex(0x4F9CF0), Hex(0x3FC8D0), Hex(0x9C86F5), Hex(0xFF8FB0)};
    // With a fixed seed the skyline doesn't change from one build to the next. A tower draws its
    // tint and then its radius, so one added in the middle of the list changes the look of those
    // after it.
    Random random(4);
    Model towers;
    for (const Vec3& top : {Vec3(-15, -10, 32), Vec3(21, -14, 24), Vec3(-3, -14, 50), Vec3(9, -10, 60),
                            Vec3(-33, -12, 66), Vec3(-17, -26, -14), Vec3(18, -27, -16), Vec3(-23, -19, 6),
                            Vec3(25, -22, 2), Vec3(36, -12, 48), Vec3(-40, -14, 36)}) {
        const Pigment glass = random.Pick(kTints);
        const float radius = random.Range(3.6f, 5.f);
        const Model crown = Cone(0.75f * radius, 2, 0.6f * radius, 8).Decal(kCream) +
                            Cone(0.5f * radius, 3, 0.3f, 8).Decal(glass).At(0, 2, 0) +
                            Cone(0.25f, 4, 0.05f, 4).Decal(kCoral).At(0, 4.8f, 0);
        towers += (Shaft(radius, glass, 8) + crown).At(top);
    }
    AddBackdrop(arena.Set(), towers);

    // The lowest tower top is at -27, above this bank at -36, and the shafts, 70 long, end well
    // beneath it.
    AddCloudBank(arena.Set(), 100, -36);
    AddClouds(
        arena.Set(),
        {{-20, -28, 26, 5}, {20, -31, 26, 5}, {-6, -34, 62, 6}, {-12, -30, -10, 4}, {16, -32, -6, 4.5f}});
    AddDriftingClouds(arena.scene, {-1.6f, 0, 0}, {{24, -7, 26, 2}, {-6, 13, 80, 3.4f}, {14, -8, -14, 1.6f}});
    AddBackdrop(arena.scene.Create("Blimp"), Blimp().Scaled(0.8f), {{-13, -2, 58}, 20})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {4, 0.8f, 0}, .rock = {0, 5, 2}, .period = 18});
}

}  // namespace

void BuildTennis(Scene& scene) {
    Arena arena(scene, {.size = {18, 22}, .sky = kHighNoonSky, .timeScore = 300, .weaponDrop = {0, 6, -3}});
    AddDeck(arena);
    AddMonument(arena);
    AddSkyline(arena);

    // The net lies along z = 0, so the player starts on one side of it and both bots on the other.
    arena.AddPlayer({0, 0, -4});
    arena.AddBot({-3.5f, 0, 3.5f}, {.steering = BotSteering::SimpleNavigation});
    arena.AddBot({3.5f, 0, 3.5f}, {.steering = BotSteering::SimpleNavigation});
}

}  // namespace dustup
