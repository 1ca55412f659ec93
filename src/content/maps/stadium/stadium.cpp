/*
 * Builds a floodlit football ground with a goal at either end, a ring of advertising boards and
 * stands outside it. BuildStadium sets up the arena, then AddField lays what the fighters can
 * touch and AddBowl mostly what surrounds them, before the player and bots are placed. The pitch
 * is centred on the origin and its length runs along z. Ground, boards and stands are all sized
 * from kGroundSize, while the markings use kPitchSize and kGoalLine.
 */
#include <array>

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/props/pennant.h"
#include "content/maps/kit/props/sports.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/set_pieces/trap_plate.h"
#include "content/maps/maps.h"
#include "content/maps/stadium/goal.h"
#include "content/maps/stadium/stand.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kFloodlitSky{.sun = {-0.3f, 1, -0.4f},
                       .sunlit = {1.02f, 1.02f, 1.02f},
                       .halfLit = {0.86f, 0.86f, 0.96f},
                       .shade = {0.58f, 0.6f, 0.86f},
                       .zenith = Hex(0x1C1A58),
                       .lowSky = Hex(0x34349A),
                       .horizon = Hex(0x5A4CC0),
                       .depths = Hex(0x2B2670),
                       .fogDistances = {24, 120}};

// Home colours go to the stands on the -x side and away colours to those on the +x side.
constexpr Color kHome = Hex(0xFF5C7A);
constexpr Color kAway = Hex(0x35B2FF);

const Vec2 kPitchSize{21, 25};
/// Inside the hoardings.
const Vec2 kGroundSize{24, 33};
// Half of the pitch's length, 25 / 2. The markings and both goals are placed by it, so it has to
// change along with kPitchSize.
constexpr float kGoalLine = 12.5f;

/// What the crowd has thrown onto the grass.
Model Streamers() {
    constexpr std::array kPapers = {kHome, kAway, kGold, kCream};
    constexpr int kScraps = 150;
    // A fixed seed, so the litter does not change from one run to the next.
    Random random(11);
    Model litter;
    for (int i = 0; i < kScraps; ++i) {
        // One scrap in six is a curl of streamer, 25 of the 150 before any are dropped. The others
        // are small slips of paper.
        const Model scrap = i % 6 == 0 ? Ring(0.5f, 0.64f, 0, 150) : Plate(0.3f, 0.17f);
        const float yaw = random.Range(0.f, 360.f);
        const float x = random.Range(-0.5f, 0.5f) * kGroundSize.x;
        const float z = random.Range(-0.5f, 0.5f) * kGroundSize.y;
        // Keeps the middle clear: scraps within 5 of the centre are dropped, and the emblem there
        // has a radius of 3.4. The litter can therefore hold fewer than kScraps pieces.
        if (Length({x, 0, z}) > 5) litter += scrap.Decal(random.Pick(kPapers)).Turned(0, yaw).At(x, 0, z);
    }
    return litter;
}

// The flat layers are stacked to keep them from sharing a plane: turf at 0, the emblem's disc at
// 0.01 and its star at 0.02, the lines at 0.03 and the streamers at 0.05. A new layer needs a
// height of its own.
Model Pitch() {
    const Model turf = Plate(kGroundSize.x + 1, kGroundSize.y + 1)
                           .Decal(0x4FC878)
                           .Patterned(Pattern::Checker, 0x45BC72, 6.25f);

    // One end is drawn with its goal line at z = 0 and then moved out and mirrored. The arc around
    // the spot at -3.3 meets the front of the box: 2.4 x cos 45 degrees is 1.7, which gives -5.
    Model end = ChalkBox(12, 5).At(0, 0, -2.5f) + Disc(0.25f).At(0, 0, -3.3f) +
                ChalkArc(2.4f, 135, 225).At(0, 0, -3.3f);
    end += ChalkArc(1.1f, 180, 270).At(kPitchSize.x / 2, 0, 0).Mirrored();
    const Model lines = ChalkBox(kPitchSize.x, kPitchSize.y) + Plate(kPitchSize.x, kChalkWidth) +
                        ChalkArc(3.4f) + Disc(0.32f) + end.At(0, 0, kGoalLine).Mirrored(kForward);
    // The groundsman has mown a star into the centre circle.
    const Model emblem =
        Disc(3.4f).Decal(0x3CB070) + Patch(Star(5, 3, 1.35f)).Decal(0x7ADC92).At(0, 0.01f, 0);
    return turf + emblem.At(0, 0.01f, 0) + Streamers().At(0, 0.05f, 0) +
           lines.Decal(0xE2FAE6).At(0, 0.03f, 0);
}

/// Lit boards, each with a design of its own.
Model Hoarding(float length, int bays) {
    constexpr std::array kColors = {kHome, Hex(0xAE6BF7), kAway, kTeal};
    constexpr std::array kDesigns = {Pattern::Dots, Pattern::Bars, Pattern::Checker};
    // The barrier passes in a stretch's length and its number of bays. A stretch of 21 with 7 bays
    // gives boards 3 apart, the first centred at -9 and the last at 9.
    const float width = length / static_cast<float>(bays);

    // The extra 0.4 carries the casing 0.2 past either end, so that neighbouring stretches meet at
    // the corners.
    Model boards = Box({0.7f, 1.7f, length + 0.4f}, 0.1f).Standing().Matte(kNavy);
    for (int i = 0; i < bays; ++i) {
        const Pigment color = kColors[i % kColors.size()];
        const Model board = Box({0.76f, 1.2f, width - 0.3f}, 0).Glowing(color, 0.7f).Outlined(0);
        // Four colours and three designs go round at different rates, so a pairing comes back only
        // after 12 bays. The longest stretch here has 7.
        boards += board.Patterned(kDesigns[i % kDesigns.size()], color.Lighter(0.6f), 1.2f)
                      .At(0, 0.9f, (i + 0.5f) * width - length / 2);
    }
    return boards;
}

Model Trophy() {
    const Contour cup = {{1.1f, 0}, {0.9f, 0.4f},  {0.3f, 0.7f}, {0.3f, 1.3f},
                         {1.2f, 2}, {1.55f, 3.5f}, {1.3f, 3.5f}, {0, 2.8f}};
    const Model handle = Tube({{1.4f, 3.1f, 0}, {2.3f, 3, 0}, {2.1f, 2.1f, 0}, {1.1f, 1.9f, 0}}, 0.17f);
    // The star is set 1.4 out because the cup's radius at that height is about 1.35. Mirroring
    // puts a second one on the back.
    return (Lathe(cup, 0, 14) + handle.Mirrored()).Glossy(kGold) + Extrude(Star(5, 0.6f, 0.28f), 0.15f, 0)
                                                                       .Glowing(kCream)
                                                                       .Outlined(0)
                                                                       .At(0, 2.65f, -1.4f)
                                                                       .Mirrored(kForward);
}

/// It is only a toy: legs kick it about, and it harms nobody.
void AddFootball(Scene& scene, Vec3 spot) {
    constexpr float kRadius = 0.7f;
    const Model patch = Patch(Polygon(5, 0.27f)).Decal(kNavy).At(0, kRadius + 0.005f, 0);
    // The patches follow the faces of a dodecahedron, whose neighbours are tilted 63.4 degrees
    // apart. A cap holds one patch and the five around it, and two caps make twelve.
    const Model cap = patch + patch.Turned(63.4f).Around(5);
    const Model model = Ball(kRadius, 14).Glossy(kCream) + cap + cap.Turned(180);

    // Lifted by its radius, so that it starts out resting on the spot and not sunk into the grass.
    GameObject& ball = AddProp(scene.Create("Football"), model, {spot + kUp * kRadius});
    ball.Add<SphereCollider>(kRadius).bounce = 0.6f;
    ball.Add<RigidBody>(2.f).angularDamping = 1.5f;
}

void AddField(Arena& arena) {
    GameObject& set = arena.Set();
    AddGround(set, Rectangle(kGroundSize + 1.f, 3), 12);
    AddFlooring(set, Pitch());
    // One string for each side of the ground, whose corners are cut: a single board across a
    // corner, seven along a touchline and five behind a goal. This keeps the boards at similar
    // widths.
    AddBarrier(set, Rectangle(kGroundSize, 3), {"#", "#######", "#", "#####", "#", "#######", "#", "#####"},
               Hoarding);

    AddGoal(arena, {{0, 0, kGoalLine}});
    // Turned about, so that its net lies towards -z, away from the pitch like the other.
    AddGoal(arena, {{0, 0, -kGoalLine}, 180});
    for (const Vec2& corner : Rectangle(kPitchSize))
        AddPennant(set, {corner.x, 0, corner.y}, 2.8f, kGold, 1.4f);
    for (const float x : {-8.2f, 8.2f}) AddTrapPlates(arena, {x, 0, -6}, 5, kForward * 3.f);
    AddFootball(arena.scene, {2.2f, 0, -1});
}

void AddBowl(Arena& arena) {
    // The front rows start 2.2 beyond the boards, at x = 14.2 and z = 18.7.
    const Vec2 front = kGroundSize / 2.f + 2.2f;
    AddBackdrop(arena.Set(), Plate(44, 50).Decal(0x2E2C78), {{0, -0.3f, 0}});
    // Each yaw turns the rows to rise away from the pitch. The stand at -z has two rows and starts
    // lower, since the camera's offset lies on that side.
    AddStands(arena, {{.front = {{0, 0.6f, front.y}}, .length = 22, .rows = 5, .team = kGold},
                      {.front = {{13.2f, 0.6f, 17.6f}, 45}, .length = 9, .team = kAway},
                      {.front = {{-13.2f, 0.6f, 17.6f}, -45}, .length = 9, .team = kHome},
                      {.front = {{front.x, 0.6f, 2}, 90}, .length = 27, .rows = 3, .team = kAway},
                      {.front = {{-front.x, 0.6f, 2}, -90}, .length = 27, .rows = 3, .team = kHome},
                      {.front = {{0, 0.2f, -front.y}, 180}, .length = 22, .rows = 2, .team = kTeal}});
    for (const float hand : {-1.f, 1.f})
        AddProp(arena.Set(), Floodlight(7.5f), {{hand * 11.5f, 0, 21.5f}, hand * 25});

    // Beyond the goal line but inside the boards, and well to the side of the goal, whose post is
    // at 4.2.
    constexpr Vec3 kPlinth{7, 0, 14.6f};
    AddSolid(arena.Set(), Cylinder(1.3f, 1.1f, 0.1f, 12).Standing().Matte(kNavy).Banded(kCream, 0.75f, 0.95f),
             {kPlinth});
    // The cup has an object apart from its plinth, so only the cup spins. The plinth is 1.1 high,
    // hence the lift.
    AddProp(arena.scene.Create("Cup"), Trophy().Scaled(0.8f), {kPlinth + kUp * 1.1f})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 50});
}

}  // namespace

void BuildStadium(Scene& scene) {
    Arena arena(scene, {.size = {18, 24},
                        .sky = kFloodlitSky,
                        .timeScore = 500,
                        .killHeight = -3,
                        .weaponDrop = {0, 6, -2},
                        .view = {.homeOffset = {0, 9.5f, -15}}});
    AddField(arena);
    AddBowl(arena);

    arena.AddPlayer({0, 0, -2.5f});
    arena.AddBot({-1.5f, 0, 8.5f});
    arena.AddBot({4, 0, 6.5f});
    arena.AddBot({-4.5f, 0, 4.5f});
    arena.AddBot({-3, 0, 6}, {.reserve = true});
    arena.AddBot({3, 0, 6}, {.reserve = true});
}

}  // namespace dustup
