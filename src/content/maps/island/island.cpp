/*
 * Builds a round island that a rising acid sea slowly shrinks. The ground is a pair of stacked
 * cones, and the drawn beach, the props and the tide are all measured against the same few radii
 * and heights at the top. BuildIsland lays the land, adds the sea with its flotsam, then the
 * horizon, and exposes the fighters to the acid once all three have been added. The sea stays out
 * of the arena's set, because the set's meshes are merged and the sea must move.
 */
#include "content/layers.h"
#include "content/maps/island/acid_sea.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/cargo.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/shore.h"
#include "content/maps/maps.h"
#include "engine/physics/colliders.h"
#include "game/levels/kill_zones/death_trigger.h"

namespace dustup {
namespace {

using namespace map_palette;

/// Radii and heights. The beach shelves so gently that a wader's chest stays in sight, and the tide eats
/// it fast.
constexpr Vec2 kSummit{5, 0};
// The beach falls 0.9 over 7.5, or 0.12 for each unit outwards. Props on the sand have heights set
// by hand to this slope, so they need moving if it changes.
constexpr Vec2 kBeachFoot{12.5f, -0.9f};
constexpr Vec2 kReef{26, -1.1f};
// On that slope the shore starts at a radius of 10.5 and ends near 6.2. The end stays below 0, so
// the summit is left dry.
constexpr AcidTide kTide{.from = -0.66f, .to = -0.14f, .delay = 4, .duration = 36};

constexpr Color kSand = Hex(0xFFDDA8);
constexpr Color kBasalt = Hex(0x8468C4);
constexpr Color kInk = Hex(0x35205E);

const Sky kFumingSky{.zenith = Hex(0x8F6BF0),
                     .lowSky = Hex(0xF0A8F0),
                     .horizon = Hex(0xFFF7C8),
                     .depths = Hex(0xD8FA8A),
                     .horizonHeight = 0.88f,
                     .fogDistances = {35, 165}};

/// A flat-topped cone of ground.
void AddMound(GameObject& set, Vec2 top, Vec2 foot) {
    // Two rims of 24 corners make the hull. The layer matters as much as the shape: the arena's
    // gravity and navigation are given a mask of the ground layer alone.
    constexpr int kSides = 24;
    std::vector<Vec3> corners;
    for (const Vec2& rim : {top, foot}) {
        for (const Vec2& corner : Polygon(kSides, rim.x)) corners.emplace_back(corner.x, rim.y, corner.y);
    }
    GameObject& mound = AddPiece(set, "Ground");
    mound.SetLayer(kGroundLayer);
    mound.Add<ConvexCollider>(corners);
}

/// Lays a flat model on the beach.
Model OnSand(const Model& model) {
    // Sinks each point by the beach's slope at its distance from the middle: nothing within radius
    // 5, and 0.45 at 8.75.
    return model.Warped([](Vec3 p) {
        return p +
               kUp * (kBeachFoot.y * std::max(Length(Flat(p)) - kSummit.x, 0.f) / (kBeachFoot.x - kSummit.x));
    });
}

/// Old tide lines show how far the acid will come. They wander, and so does the shore.
Model Beach() {
    // Whole multiples of the angle make the curve close on itself behind the island. The height is
    // kept, so the bands painted by height wander along with the shore.
    const auto wander = [](Vec3 p) {
        const float angle = std::atan2(p.x, p.z);
        const float swell = 1 + 0.03f * std::sin(7 * angle) + 0.025f * std::sin(3 * angle + 1);
        return WithY(p * swell, p.y);
    };
    const Model sand = Lathe({kBeachFoot, kSummit, {0, 0}}, 0, 48).Decal(kSand);
    // The upper line begins at -0.16, just under the tide's last height of -0.14. The lower one
    // covers everything below -0.44.
    const Model lines = sand.Banded(0xFAD09A, -0.3f, -0.16f).Banded(0xF7C890, -1, -0.44f);
    return lines.Warped(wander).Patterned(Pattern::Speckles, 0xE5AE80, 2.4f);
}

Model TreasureMark() {
    const Model stroke = Patch(Rectangle({4.4f, 0.9f}, 0.25f)).Decal(0xFF9478);
    // Eighteen dashes of 11 degrees, one every 20. The trail ends at radius 3.95, inside the flat
    // summit, so the mark needs no OnSand.
    const Model trail = Ring(3.7f, 3.95f, 0, 11).Decal(0xEBAE7E).Around(18);
    return (stroke.Turned(0, 42) + stroke.Turned(0, -45) + trail).At(0, 0.02f, 0);
}

/// A crag in the shape of a skull, which drools the acid that is drowning the island.
Model SkullRock() {
    const Pigment bone = 0xC9B6F0;
    Model skull = Ball({4.2f, 3.5f, 3.4f}, 20).Graded(kBasalt, bone).At(0, 5, 0);
    skull += Box({5, 3.4f, 4}, 0.9f).Graded(kBasalt, bone.Towards(kBasalt, 0.45f)).At(0, 2.6f, -1.1f);
    // The face looks towards -z, so the glowing pupil is pushed that way to stand out of the dark
    // socket.
    const Model socket = Ball({1.15f, 1.25f, 0.6f}, 12).Decal(kInk) +
                         Ball(0.4f, 8).Glowing(kAcidColor).Outlined(0).At(-0.15f, -0.1f, -0.45f);
    skull += socket.Turned(10, -22, -14).At(1.65f, 5.3f, -2.65f).Mirrored();
    skull += Extrude({{-0.55f, 0}, {0.55f, 0}, {0, 1}}, 0.5f, 0).Decal(kInk).At(0, 3.4f, -3.05f);
    skull += Box({4, 3, 1}, 0.3f).Decal(kInk).At(0, 0.9f, -2.7f);
    skull += Box({0.85f, 1.1f, 0.6f}, 0.2f).Matte(kCream).Row(4, {1, 0, 0}).At(0, 2.2f, -3.2f);
    // Scaling x alone turns a round tube into a broad sheet, 2.6 times as wide and no thicker. Its
    // path ends low enough to dip under the sea.
    const Model drool =
        Tube({{0, 1.2f, -2.6f}, {0, 0.7f, -3.7f}, {0, -0.9f, -4.4f}}, 0.5f).Scaled(2.6f, 1, 1);
    return skull + drool.Glowing(kAcidColor, 0.6f).Patterned(Pattern::Bars, 0xD8FF6A, 0.8f);
}

Model TreasureChest() {
    const Model lid =
        Cylinder(0.7f, 2.2f, 0.08f, 12).Turned(0, 0, 90).Scaled(1, 0.7f, 1).Turned(50).At(0, 1.7f, 0.7f);
    const Model wood = (Box({2.2f, 1.1f, 1.4f}, 0.1f).Standing() + lid).Matte(0xB9673F);
    // Lid and box are joined before banding, so the gold straps run over both at the same x.
    return wood.Banded(kGold, -0.85f, -0.55f, kRight).Banded(kGold, 0.55f, 0.85f, kRight) +
           Dome({0.95f, 0.45f, 0.55f}, 10)
               .Glowing(kGold, 0.5f)
               .Patterned(Pattern::Dots, 0xFFF0A0, 0.35f)
               .At(0, 1.05f, 0);
}

Model Starfish(Pigment color) { return Slab(Star(5, 0.7f, 0.3f), 0.2f, 0.06f).Standing().Matte(color); }

// Only a slim box round the trunk is solid, up to 4 at any height of palm, so the fronds block
// nobody.
void AddPalm(GameObject& set, float height, Spot spot) {
    AddSolid(set, Palm(height), spot, Bounds::Around({0, 2, 0}, {0.8f, 4, 0.8f}));
}

void AddLand(GameObject& set) {
    // Two mounds, because a hull cannot be hollow. A single one over all three rims would bridge
    // straight from summit to reef and lie about 0.5 above the sand at the beach's foot.
    AddMound(set, kSummit, kBeachFoot);
    AddMound(set, kBeachFoot, kReef);
    // Beyond the reef there is no bottom.
    AddKillVolume(set, Bounds::Around({0, -10, 0}, {200, 12, 200})).Add<DeathTrigger>();

    const Model shells = Starfish(kCoral).At(5.6f, 0, -4.4f) +
                         Starfish(0xFF9DB5).Turned(0, 30).At(-4.4f, 0, -6.6f) +
                         Starfish(kTeal).Scaled(0.8f).At(1, 0, 7.4f);
    AddFlooring(set, Beach() + TreasureMark() + OnSand(shells));

    // At a distance of 9.05 the slope puts the sand at -0.49, so -0.5 just roots the trunk.
    AddPalm(set, 6, {{-6.4f, -0.5f, 6.4f}, 200});
    AddPalm(set, 4.6f, {{-7.9f, -0.5f, 4.4f}, 140});
    AddPalm(set, 5.5f, {{7.6f, -0.5f, 5.2f}, -30});
    AddSolid(set, TreasureChest(), {{-4, -0.45f, 7.4f}, -20});
    AddSolid(set, SeaRock({1.3f, 1.1f, 1.1f}, kBasalt, 2), {{8.8f, -0.4f, 3.4f}});
    AddSolid(set, SeaRock({1.2f, 0.9f, 1}, kBasalt, 5), {{-8.6f, -0.5f, -4.6f}});

    const Model scree = SeaRock({2.4f, 2.8f, 2.2f}, kBasalt, 1).At(-4.2f, 0.4f, -0.4f) +
                        SeaRock({2.6f, 2, 2.4f}, kBasalt, 4).At(4.2f, 0.2f, -0.8f);
    AddSolid(set, SkullRock() + scree, {{3.2f, -0.8f, 16.5f}, 12}, Bounds::Around({0, 4, 0}, {11, 8, 6}));
}

Model FishBones() {
    const Model head = Slab({{-0.75f, 0.7f}, {0.75f, 0.7f}, {0.5f, 1.5f}, {0, 1.9f}, {-0.5f, 1.5f}}, 0.2f, 0);
    const Model tail = Slab({{0, -1.1f}, {0.7f, -2}, {0, -1.7f}, {-0.7f, -2}}, 0.2f, 0);
    const Model ribs = Box({1.4f, 0.2f, 0.2f}, 0).Row(3, {0, 0, 0.5f}) + Box({0.2f, 0.2f, 2.4f}, 0);
    // One slanted bar and its mirror image cross to make an X. It joins after the bones are
    // painted, or it would turn cream too.
    const Model eye = Plate(0.55f, 0.13f).Turned(0, 45).Mirrored().Decal(kInk).At(0, 0.02f, 1.15f);
    return ((head + tail + ribs.At(0, -0.1f, -0.2f)).Decal(kCream) + eye).At(0, 0.4f, 0);
}

void AddFlotsam(GameObject& sea) {
    const Model froth = Patch(WavyCircle(1.4f, 0.08f, 5)).Decal(0xF4FF9A).At(0, 0.12f, 0);
    // The froth is added after the tilt, so it stays flat on the water while the drum leans.
    const Model drum = OilDrum(kGold, kNavy).At(0, -0.7f, 0).Turned(0, 0, 28) + froth;
    for (const Vec3& place :
         {Vec3(-8, 0, 13), Vec3(11.5f, 0, 9.5f), Vec3(4.5f, 0, -12), Vec3(-13.5f, 0, -1)}) {
        // Height 0 is the surface, as these hang from the sea. The yaw is taken from the place to
        // vary them: x = -8 gives -240. They all lie outside the beach's foot at 12.5, clear of
        // the shelving sand.
        AddAfloat(sea, drum, {place, place.x * 30});
    }
    for (const Vec3& place : {Vec3(-3.6f, 0, -12.2f), Vec3(-5.5f, 0, 17), Vec3(13, 0, -3)}) {
        AddAfloat(sea, FishBones(), {place, place.z * 12});
    }
}

void AddHorizon(GameObject& set) {
    // The profile ends on the axis at 12, below the rim's 14, which leaves a crater for the acid
    // band to fill.
    const Model volcano = Lathe(Spline({{22, 0}, {11, 5}, {5, 13}, {4, 14}, {0, 12}}), 0, 18);
    AddBackdrop(set, volcano.Decal(kBasalt).Banded(kAcidColor, 11.5f, 15), {{-24, -1, 84}});
    AddBackdrop(set, FarIsle(13, kBasalt, kSand), {{28, -0.6f, 66}});
    AddBackdrop(set, FarIsle(5, kBasalt, kSand) + Palm(4).At(0, 2, 0), {{-15, -0.2f, 33}});
    AddClouds(set, {{-23, 17, 84, 2.4f}, {22, 12, 110, 4}});
}

}  // namespace

void BuildIsland(Scene& scene) {
    // The kill height is far down because AddLand has its own volume, whose top at -4 is met
    // first.
    Arena arena(scene, {.size = {24, 24}, .sky = kFumingSky, .timeScore = 300, .killHeight = -12});
    AddLand(arena.Set());
    AddFlotsam(AddAcidSea(arena, kTide));
    AddHorizon(arena.Set());

    GameObject& player = arena.AddPlayer({0, 0, -4.5f});
    GameObject& firstBot = arena.AddBot({-3.4f, 0, 3.2f});
    GameObject& secondBot = arena.AddBot({3.4f, 0, 3.2f});
    ExposeToAcid(arena, player, firstBot, secondBot);
    // The middle of the summit, which the tide does not reach.
    arena.AddRevivePoint(arena.Set(), kZero);
}

}  // namespace dustup
