/*
 * Builds the turbine map: a glass-walled tunnel of two round chambers, with a solid deck in one
 * and a fan lying in the floor of the other. The two Chamber constants shape both: Arc turns a
 * chamber into wall points for ground, plating and colliders, while Lining cuts lathed models to
 * the same outline. AddTunnel joins these with the props and the fan. BuildTurbine sets up the
 * arena, then adds the tunnel, the mountain scenery and the fighters, each of whom gets a
 * CharacterHover to float in the fan's draught.
 */
#include "content/layers.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/railing.h"
#include "content/maps/maps.h"
#include "content/maps/turbine/great_fan.h"
#include "content/maps/turbine/mountain_top.h"
#include "game/fighters/locomotion/character_hover.h"

namespace dustup {
namespace {

using namespace map_palette;

/// The tunnel is two round chambers that open into each other: the deck, and the fan's well. The deck is
/// convex, so a bot that walks straight at somebody on it never steps off.
struct Chamber {
    Vec3 center;
    float radius;
    float opening;  ///< Degrees of its wall that are missing to either side of the neck.
    float facing;   ///< The neck's yaw.
};

// The chambers have to meet in one neck, so centre, radius and opening change together. Half the
// neck's width is the radius times the sine of the opening: 9 * sin 40 and 7.33 * sin 52.1 both
// give about 5.78. Both walls end near z = 2.9, from -4 + 9 * cos 40 and 7.4 - 7.33 * cos 52.1.
constexpr Chamber kDeck{{0, 0, -4}, 9, 40, 0};
constexpr Chamber kWell{{0, 0, 7.4f}, 7.33f, 52.1f, 180};
constexpr float kHubDepth = -1.3f;
constexpr float kGlassHeight = 3.4f;
constexpr float kCeiling = 11;

constexpr Color kCasing = Hex(0xFF8A3C);

const Sky kAlpineSky{.zenith = Hex(0x3F86F5),
                     .lowSky = Hex(0x9CD6FF),
                     .horizon = Hex(0xEAF6FF),
                     .depths = Hex(0xAFC4F7),
                     .horizonHeight = 0.9f,
                     .fogDistances = {50, 260},
                     .fogDepths = {20, 70}};

/// Points of a chamber's wall in x and z, from one side of the neck round to the other.
Contour Arc(const Chamber& chamber, int sides, float extraRadius = 0) {
    Contour arc;
    for (int i = 0; i <= sides; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(sides);
        const float yaw = chamber.facing + Lerp(chamber.opening, 360 - chamber.opening, share);
        // Yaw counts from +z towards +x, but Polar counts from +x, hence 90 - yaw. The deck's
        // first point has yaw 40, so a polar angle of 50, and lands near (5.8, 2.9), one end of
        // the neck.
        arc.push_back(Vec2(chamber.center.x, chamber.center.z) +
                      Polar(90 - yaw, chamber.radius + extraRadius));
    }
    return arc;
}

/// A lathed model round a chamber, cut off at the neck.
Model Lining(const Chamber& chamber, const Model& ring) {
    // Distance from the centre to the neck, about 6.9 for the deck. The cut has to come before the
    // turn, while the neck still faces +z; the other way round, the well would be cut on its far
    // side.
    const float neck = chamber.radius * std::cos(Radians(chamber.opening));
    return ring.Below(neck, kForward).Turned(0, chamber.facing).At(chamber.center);
}

/// Thick and overlapping: a fighter that lies down on the air swings its whole length into the wall, and has
/// to be pushed back out on the side that it came from.
void AddWallColliders(GameObject& set, const Chamber& chamber) {
    constexpr float kThickness = 10;
    const Contour corners = Arc(chamber, 12, 0.15f);
    const float neck = corners.front().y;
    const Vec2 center(chamber.center.x, chamber.center.z);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 side = corners[i] - corners[i - 1];
        const Vec2 outwards = glm::normalize(corners[i] - side / 2.f - center) * kThickness;
        // Each block runs on by half a side past its corners, so that neighbours overlap. The two
        // ends at the neck stay where they are, or they would narrow the opening.
        const Vec2 from = i == 1 ? corners[0] : corners[i - 1] - side / 2.f;
        const Vec2 to = i + 1 == corners.size() ? corners[i] : corners[i] + side / 2.f;

        Contour block = {from, to, to + outwards, from + outwards};
        // Ten units of thickness would carry the end blocks past the neck. Clamping holds each
        // chamber's blocks on its own side: the deck, centred at z = -4, keeps the smaller z, and
        // the well the larger.
        for (Vec2& point : block)
            point.y = center.y < neck ? std::min(point.y, neck) : std::max(point.y, neck);
        AddGround(set, block, kCeiling + 4, {kUp * kCeiling}).SetLayer(kDefaultLayer);
    }
}

Model Clamps(float radius) {
    const Model bolt = Cylinder(0.2f, 0.16f, 0, 6).Decal(kNavy).At(0, 0.92f, radius + 0.8f);
    return (Box({0.8f, 4.4f, 1.5f}, 0.12f).Matte(kSteel).At(0, -1.33f, radius + 0.85f) + bolt).Around(14);
}

void AddWall(GameObject& set, const Chamber& chamber) {
    const float r = chamber.radius;
    const Model casing = Lathe(
        {{r + 1.4f, -5}, {r + 1.4f, 0.3f}, {r + 1, 0.7f}, {r + 0.2f, 0.7f}, {r, 0.4f}, {r, -5}}, 0.08f, 40);
    AddFlooring(set, Lining(chamber, casing.Glossy(kCasing, 0.4f).Banded(kNavy, -6, -1.2f) + Clamps(r)));
    // The nearest panes are not drawn, or their rim would run across the fight.
    Model glass = Lathe({{r + 0.3f, 0.7f}, {r + 0.3f, kGlassHeight}}, 0, 40).Decal(0xD8F4FF).Faded(0.14f);
    glass += Lathe({{r + 0.3f, kGlassHeight}, {r + 0.3f, kGlassHeight + 0.14f}}, 0, 40)
                 .Decal(0xFFFFFF)
                 .Faded(0.6f);
    // The cut at z = -8.5 drops the deck's rear panes, which reach back to about -13, and spares
    // the well, whose wall starts near 2.9. The colliders are not cut, so the wall is solid there
    // too.
    AddVeil(set, Lining(chamber, glass).Above(kDeck.center.z - 4.5f, kForward));
    AddWallColliders(set, chamber);
}

Model DeckPlates() {
    constexpr Color kPlate = Hex(0xB4E3E6);
    constexpr Color kGrille = Hex(0x72BFD0);
    const Model grille =
        Ring(2, 5.6f, 4, 56).Decal(kGrille).Patterned(Pattern::Dots, 0x4E9DBC, 0.62f).Around(6);
    const Model swirl = Ring(0.75f, 1.3f, 0, 85).Around(3) + Disc(0.4f) + Ring(6.2f, 6.45f);
    const Model vents = Plate(0.28f, 1.1f).At(0, 0, -7.6f).Fanned(27, -125, 125).Decal(kGrille);
    // Arc already gives the patch in map coordinates, but the ornaments are built round the origin
    // and still need the shift to the deck's centre. The small lift keeps them from flickering
    // against the plates.
    return Patch(Arc(kDeck, 36, 0.1f)).Decal(kPlate) +
           (grille + vents + swirl.Decal(0xFFB070)).At(kDeck.center + kUp * 0.02f);
}

Model WellFloor() {
    const Model glow = Ring(2.6f, 3) + Ring(4.6f, 5);
    return (Disc(kWell.radius + 0.5f).Decal(0x2B1F5C) + glow.Glowing(0xB8306A).At(0, 0.05f, 0))
        .At(kWell.center + kDown * 3.f);
}

Model WorkLamp() {
    const Model lamp =
        Cylinder(0.55f, 0.7f, 0.1f, 10).Matte(kNavy) + Disc(0.42f).Glowing(0xFFF3B0).At(0, 0.37f, 0);
    return Box({0.9f, 4.2f, 0.9f}, 0.15f).Standing().Matte(kCream).Banded(kCoral, 2.8f, 3.5f) +
           lamp.Turned(-110).At(0, 4.6f, -0.2f);
}

Model Dial() {
    const Model face = Disc(1.25f).Decal(kCream) + Ring(0.75f, 1.1f, -110, 10).Decal(kLeaf).At(0, 0.02f, 0) +
                       Ring(0.75f, 1.1f, 15, 60).Decal(kGold).At(0, 0.02f, 0) +
                       Ring(0.75f, 1.1f, 65, 110).Decal(kCoral).At(0, 0.02f, 0);
    const Model needle =
        Patch({{-0.16f, -0.2f}, {0.16f, -0.2f}, {0, 1.05f}}).Decal(kNavy).Turned(0, 70).At(0, 0.05f, 0);
    return (Cylinder(1.5f, 0.6f, 0.12f, 20).Glossy(kNavy) + (face + needle).At(0, 0.31f, 0)).Turned(-75);
}

/// The engineers watch from behind the well.
Model ControlRoom() {
    Model room = Box({9, 3.6f, 4.4f}, 0.7f).Standing().Matte(kCream).Banded(kCasing, 0, 1);
    room += Box({2.2f, 1.5f, 0.3f}, 0.14f).Glossy(0x4DB8F5).Row(3, {2.5f, 0, 0}).At(0, 2.2f, -2.15f);
    room += Box({9.5f, 0.6f, 4.9f}, 0.28f).Matte(kSnow).At(0, 3.7f, 0) + Dial().At(-2.4f, 5.2f, -0.8f);
    const Model duct = Pipe({{4, 1.8f, 0}, {7.2f, 1.8f, 0}, {7.2f, -6, -1.5f}}, 1.05f);
    return room + duct.Glossy(kSteel, 0.5f).Mirrored() +
           Box({17.5f, 5, 6}, 0.3f).Matte(kNavy).At(0, -2.5f, 0);
}

void AddTunnel(Arena& arena) {
    GameObject& set = arena.Set();
    const Contour deck = Arc(kDeck, 16, 0.3f);
    // The deck alone gets ground here. The well's floor is just drawn, so the way down to the
    // blades stays open.
    AddGround(set, deck, 1);
    AddFlooring(set, DeckPlates() + WellFloor());
    AddRailing(set, {deck.front().x, 0, deck.front().y - 0.4f}, {deck.back().x, 0, deck.back().y - 0.4f},
               ".");
    AddWall(set, kDeck);
    AddWall(set, kWell);
    AddGround(set, Bounds{{-12, kCeiling, -15}, {12, kCeiling + 2, 17}}).SetLayer(kDefaultLayer);
    AddProp(set, WorkLamp().Turned(0, 30).At(6.7f, 0, 3.1f).Mirrored());
    AddProp(set, ControlRoom(), {{0, 0, 18.4f}});
    // The blades clear the well's wall by 0.4. The draught takes in both chambers, whose walls run
    // from z = -13 to 14.73, inside its -14 to 15.5, so fighters on the deck are lifted too.
    AddGreatFan(arena, kWell.center + kUp * kHubDepth, kWell.radius - 0.4f,
                Bounds{{-10, -1, -14}, {10, 3.6f, 15.5f}});

    const Model cups =
        (Ball(0.36f, 8).Glossy(kCoral).At(0, 0, 1.1f) + Beam(kZero, {0, 0, 1}, 0.12f, 0).Decal(kNavy))
            .Around(3);
    AddProp(arena.scene.Create("Wind gauge"), cups.At(0, 1.8f, 0) + Cone(0.2f, 1.9f, 0.1f, 6).Matte(kNavy),
            {{2.8f, 4, 18}})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 240});
}

}  // namespace

void BuildTurbine(Scene& scene) {
    Arena arena(scene, {.size = {18, 24},
                        .sky = kAlpineSky,
                        .timeScore = 400,
                        .navigation = false,
                        .weaponDrop = kDeck.center + kUp * 6.f,
                        .view = {.halfWidth = 9}});
    AddTunnel(arena);
    AddMountainTop(arena);

    arena.AddPlayer({0, 0, -7}).Add<CharacterHover>();
    for (const Vec3& place : {Vec3(-5.5f, 0, -3), Vec3(-2, 0, 0.5f), Vec3(4.6f, 0, 0)}) {
        arena.AddBot<CharacterHover>(place, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
