/*
 * Builds the room out of plain models and hangs them on the scene object `set`, with the origin at
 * the middle of the floor. The small functions return wall pieces modelled facing -z, which
 * BackWall and AddWalls put together and turn into place. What is seen and what stops things are
 * kept apart: the drawn walls leave the camera's side open, while AddShell closes all six sides
 * with plain boxes. Terrace, skyline and tower take `kCity.street` as the depth that their walls
 * go down to.
 */
#include "content/room/office.h"

#include "content/maps/kit/scenery/city.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/room/decorations/decoration_kit.h"
#include "game/economy/room/grabbable_room_item.h"

namespace dustup {
namespace {

using namespace decorations;

// 13.5 by 12.5: the inner faces of the walls lie at these distances from the origin.
constexpr Vec2 kHalf{kOfficeSize.x / 2, kOfficeSize.y / 2};
constexpr float kWallHeight = 8.4f;
constexpr float kWallThickness = 0.7f;
constexpr float kDadoHeight = 2.6f;
// Higher than the 8.4 of the walls, so things can fly above the cornice before they meet the lid.
constexpr float kLidHeight = 14;
constexpr Color kPaper = Hex(0xFFE6C7);
constexpr Color kPanelling = Hex(0x4FCDBE);

const CityPlan kCity{.clearRadius = 23};

// The things on a wall hang at z = 0 and face -z.

Model Framed(float width, float height, Pigment frame, Pigment ground) {
    // The box's front is at z = -0.12, so the ground lies 0.015 before it; level with each other,
    // the two would flicker. What the callers lay on top starts at -0.15 for the same reason.
    return Box({width, height, 0.24f}).Matte(frame) +
           Label(width - 0.36f, height - 0.36f, ground, {0, 0, -0.135f});
}

Model Clock() {
    // A hand is moved out along z before it is turned, so it swings about the clock's centre and
    // not its own. The long one reaches out to 0.725, just short of the dots.
    const Model hands = Plate(0.12f, 0.55f).At(0, 0, 0.25f).Turned(0, 150) +
                        Plate(0.09f, 0.75f).At(0, 0, 0.35f).Turned(0, -6);
    return Cylinder(1.15f, 0.3f).Matte(kCoral).Turned(90) + Sticker(Disc(0.94f), kCream, {0, 0, -0.165f}) +
           Sticker(Disc(0.06f).At(0, 0, 0.8f).Around(12) + hands + Disc(0.11f), kNavy, {0, 0, -0.18f});
}

/// Sales, going the way that everything here goes.
Model Chart() {
    Model chart = Framed(4, 2.9f, kSteel, kWhite);
    chart += Label(3.2f, 0.04f, kSteel, {0, 0, -0.15f}).Row(4, {0, 0.6f, 0});
    // The line ends at y = -1.7, below the frame's edge at -1.45, so it runs right out of the
    // chart. The cone at its end points along the last stretch, whose slope is (1, -2.2).
    chart +=
        Pipe({{-1.5f, 0.3f, 0}, {-0.8f, 0.9f, 0}, {-0.2f, 0.1f, 0}, {0.4f, 0.5f, 0}, {1.4f, -1.7f, 0}}, 0.09f)
            .Decal(kCoral)
            .At(0, 0, -0.2f);
    return chart + Cone(0.26f, 0.5f).Decal(kCoral).Along({0.45f, -1, 0}).At(1.4f, -1.7f, -0.2f);
}

Model Pinboard() {
    const auto note = [](Pigment color, float x, float y, float tilt) {
        return Sticker(Plate(0.75f, 0.75f).Turned(0, tilt), color, {x, y, -0.15f}) +
               Sticker(Disc(0.07f), kCoral, {x, y + 0.26f, -0.17f});
    };
    return Framed(3.8f, 2.6f, kDarkWood, 0xE3B27A) + note(kGold, -1.1f, 0.45f, 8) + note(kPink, 0, 0.5f, -7) +
           note(kWhite, 1.1f, 0.35f, 10) + note(kSky, -0.6f, -0.5f, -10) + note(kLeaf, 0.6f, -0.55f, 5);
}

Model EmployeeOfTheMonth() {
    return Framed(2.3f, 2.9f, kGold, kPlum) + Sticker(Disc(0.62f), kOrange, {0, 0.3f, -0.17f}) +
           Label(1.3f, 0.9f, kNavy, {0, -0.8f, -0.15f}) + Eyes(0.5f, 0.18f, {0, 0.42f, -0.17f}) +
           Sticker(Ring(0.22f, 0.32f, 110, 250), kNavy, {0, 0.25f, -0.19f}) +
           Extrude(Star(5, 0.45f, 0.22f), 0.12f).Glossy(kGold).At(0.95f, -1.2f, -0.2f);
}

Model Door() {
    return Block({3.3f, 5.5f, 0.36f}, kCream) + Block({2.7f, 5.15f, 0.5f}, kCoral) +
           Label(1.7f, 1.6f, kSky, {0, 3.75f, -0.265f}) + Ball(0.18f).Glossy(kGold).At(0.95f, 2.3f, -0.35f) +
           Block({1.4f, 0.6f, 0.3f}, kLeaf, {0, 5.8f, 0}).Glowing(kLeaf, 0.6f);
}

Model Bunting(float length) {
    constexpr float kPitch = 0.95f;
    const std::array colors{kCoral, kGold, kBlue, kPink, kLeaf};
    Model flags;
    // Rounded down: a length of 25 takes 26 flags, which fill 24.7 and leave 0.3 free at the +x
    // end.
    const int count = static_cast<int>(length / kPitch);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * kPitch - length / 2;
        // The phase runs from 0 to 3 pi along the wall, so the string is at full height at both
        // ends and at each third, and drops by up to 0.55 in between.
        const float sag = 0.55f * std::abs(std::sin((x / length + 0.5f) * 3 * kPi));
        flags +=
            Sticker(Patch({{-0.4f, 0}, {0, -0.8f}, {0.4f, 0}}), colors[i % colors.size()], {x, -sag, -0.4f});
    }
    return flags;
}

// A wall stands behind z = 0.

Model WallBand(float length, float from, float to, Pigment color) {
    // Pushed back by half its thickness, so that the front face is at z = 0, where the things on
    // the wall hang.
    return Block({length, to - from, kWallThickness}, color, {0, from, kWallThickness / 2}, 0).Outlined(0);
}

Model Dado(float length) {
    return WallBand(length, 0, kDadoHeight, kPanelling).Patterned(Pattern::Bars, 0x45C3B5, 1.5f) +
           Block({length, 0.45f, 0.3f}, kCream) +
           Block({length, 0.26f, kWallThickness + 0.4f}, kCream, {0, kDadoHeight, kWallThickness / 2});
}

Model Cornice(float length) {
    return Block({length, 0.5f, kWallThickness + 0.5f}, kCream, {0, kWallHeight, kWallThickness / 2});
}

// `from` lets the same paper fill just the strip over a window, from the lintel at 7.5 up to 8.4.
Model Wallpaper(float length, float from = kDadoHeight) {
    return WallBand(length, from, kWallHeight, kPaper).Patterned(Pattern::Bars, 0xFFDDB8, 1.1f);
}

Model SideWall() { return Dado(kOfficeSize.y) + Wallpaper(kOfficeSize.y) + Cornice(kOfficeSize.y); }

/// Two wide windows on the city, with the clock between them.
Model BackWall() {
    constexpr float kWindowWidth = 8.4f;
    constexpr float kWindowX = 6.6f;
    constexpr float kLintel = 7.5f;
    // Longer than the room by the thickness of both side walls, 28.4 in all, so that it closes the
    // corners.
    const float length = kOfficeSize.x + 2 * kWallThickness;
    // What is left beyond a window: 14.2 - 6.6 - 4.2 = 3.4. The widths must add up: 4.8 in the
    // middle, two windows of 8.4 and two piers of 3.4 make 28.4.
    const float pier = length / 2 - kWindowX - kWindowWidth / 2;

    // Between dado and lintel there are just bars and slats, so the window is a real gap through
    // which the city is seen.
    Model window = Wallpaper(kWindowWidth, kLintel);
    window += Block({0.26f, kLintel - kDadoHeight, 0.4f}, kCream, {0, kDadoHeight, 0.1f})
                  .Row(4, {kWindowWidth / 3, 0, 0});
    window += Block({kWindowWidth + 0.5f, 0.16f, 0.5f}, kGold, {0, kLintel - 0.1f, -0.1f})
                  .Repeated(4, {0, -0.24f, 0});

    Model wall = Dado(length) + Cornice(length + 0.5f) + Wallpaper(2 * kWindowX - kWindowWidth);
    // Built for the +x side alone; Mirrored keeps that half and adds its reflection.
    wall += (window.At(kWindowX, 0, 0) + Wallpaper(pier).At((length - pier) / 2, 0, 0)).Mirrored();
    return wall + Clock().At(0, 6.9f, -0.1f);
}

// The flat layers are stacked in steps of 0.015, from the boards at 0 to the star at 0.06, so that
// no two that overlap are level. AddFloorMark comes on top at 0.075. A new layer needs a height of
// its own.
Model Floor() {
    constexpr Color kRug = Hex(0xFF9A8C);
    const Model boards =
        Plate(kOfficeSize.x, kOfficeSize.y).Decal(0xF6D2A2).Patterned(Pattern::Planks, 0xE6B986, 1.3f);
    const Model carpet = Patch(Rectangle({17.8f, 17.3f}, 1.6f)).Decal(kCream) +
                         Patch(Rectangle({17.2f, 16.7f}, 1.45f))
                             .Decal(0x9CCBF2)
                             .Patterned(Pattern::Checker, 0x93C3EE, 4.3f)
                             .At(0, 0.015f, 0);
    Model rug = Disc(3.7f).Decal(kRug) + Ring(3.7f, 4.05f).Decal(kCream) + Ring(4.05f, 4.3f).Decal(kRug);
    rug +=
        (Ring(3.05f, 3.3f, 0, 12).Around(18) + Patch(Star(8, 2.4f, 1.5f))).Decal(0xFFB5A6).At(0, 0.015f, 0);
    return boards + carpet.At(0, 0.015f, -0.6f) + rug.At(0, 0.045f, -3);
}

/// The roof garden in front, which the camera looks down on.
void AddTerrace(GameObject& set) {
    const Vec2 size{kOfficeSize.x + 2, 7};
    // At z = -16.8 the terrace runs from -13.3 to -20.3. Its near edge ends beneath the kerb from
    // AddWalls, which covers -13.4 to -12.5.
    const float z = -kHalf.y - size.y / 2 - 0.8f;
    constexpr float kLevel = -0.95f;
    const Model deck =
        Plate(size.x - 1, size.y - 0.6f).Decal(0x9BE08A).Patterned(Pattern::Speckles, 0x86D47C, 1.2f) +
        Cylinder(0.62f, 0.1f, 0).Decal(0xF4EEDC).Row(13, {1.9f, 0, 0}).At(0, 0, -0.5f);
    AddFlooring(set, Slab(Rectangle(size), 0.9f).Matte(kTeal) + deck.At(0, 0.03f, 0), {{0, kLevel, z}});
    // The storeys begin 0.8 below the deck, inside the slab of 0.9, so no gap shows between the
    // two.
    AddBackdrop(set, WithWindows(Slab(Rectangle(size - 1.f), -kCity.street, 0), 0xB9B4EE, {2, 3.6f}),
                {{0, kLevel - 0.8f, z}});

    const Model bush = (Ball(0.85f) + Ball(0.6f).At(0.85f, -0.2f, -0.1f).Mirrored())
                           .Matte(0x3FBF73)
                           .Patterned(Pattern::Dots, kPink, 0.8f);
    AddProp(set, bush.At(0, 0.6f, 1.9f).Row(6, {4.8f, 0, 0}), {{0, kLevel, z}});
    const Vec2 rail = size / 2.f - 0.3f;
    // The rail runs round three sides and is open towards the room. Nine posts, 3.55 apart, span
    // its front from -14.2 to 14.2.
    AddProp(
        set,
        Pipe({{-rail.x, 1.3f, rail.y},
              {-rail.x, 1.3f, -rail.y},
              {rail.x, 1.3f, -rail.y},
              {rail.x, 1.3f, rail.y}},
             0.12f)
                .Matte(kCoral) +
            Capsule(kZero, {0, 1.45f, 0}, 0.17f).Matte(kCream).At(0, 0, -rail.y).Row(9, {rail.x / 4, 0, 0}),
        {{0, kLevel, z}});
}

/// Neighbours that are tall enough to be seen from the windows.
Model Skyline() {
    Model towers;
    for (int i = 0; i < 9; ++i) {
        const auto place = static_cast<float>(i - 4);
        const Color wall = kCityPastels[i % kCityPastels.size()];
        // The tops stay between -7.1 and -1.9, below the office floor at 0.
        const float top = -4.5f + 2.6f * std::sin(place * 2.2f);
        const Model tower =
            WithWindows(Block({4.6f, top - kCity.street, 4.6f}, wall, {0, kCity.street, 0}, 0), wall,
                        {1.15f, 1.6f}) +
            Block({2, 1, 2}, kCream, {0, top, 0}, 0);
        // The turn comes before the move, so a tower turns on its own axis. Odd ones stand 4
        // further back, at z = 37.
        towers += tower.Turned(0, 20).At(place * 6.6f, 0, 33 + static_cast<float>(i % 2) * 4);
    }
    return towers;
}

void AddWalls(GameObject& set) {
    // The turns make both walls face inwards, so their own x runs opposite ways: towards +z on the
    // left, where the door at -9.5 is at the camera's end, and towards -z on the right, where the
    // chart at -5.5 is nearer the back.
    const Spot left{{-kHalf.x, 0, 0}, -90};
    const Spot right{{kHalf.x, 0, 0}, 90};
    AddFlooring(set, BackWall(), {{0, 0, kHalf.y}});
    AddFlooring(set,
                SideWall() + Pinboard().At(-2, 5.4f, 0) + EmployeeOfTheMonth().At(5.5f, 5.5f, 0) +
                    Door().At(-9.5f, 0, 0) + Bunting(kOfficeSize.y).At(0, kWallHeight, 0),
                left);
    AddFlooring(set,
                SideWall() + Chart().At(-5.5f, 5.6f, 0) + Pinboard().At(3, 5.4f, 0) +
                    Bunting(kOfficeSize.y).At(0, kWallHeight, 0),
                right);
    AddFlooring(set, Block({kOfficeSize.x + 2, 0.8f, 0.9f}, kCream), {{0, 0, -kHalf.y - 0.45f}});
}

/// Thick, so that nothing thrown passes through.
void AddShell(GameObject& set) {
    constexpr float kThick = 6;
    // The boxes reach past the room by their full thickness, so they overlap at the corners and
    // leave no slit.
    const Vec3 outside{kOfficeSize.x + 2 * kThick, kLidHeight, kOfficeSize.y + 2 * kThick};
    AddGround(set, Bounds::Around({0, -kThick / 2, 0}, WithY(outside, kThick)));
    AddGround(set, Bounds::Around({0, kLidHeight + kThick / 2, 0}, WithY(outside, kThick)))
        .Add<RoomDebugger>();
    // Each pass adds a side wall and an end wall. At -1 the end wall closes the front, where just
    // a low kerb is drawn.
    for (const float side : {-1.f, 1.f}) {
        AddGround(set, Bounds::Around({side * (kHalf.x + kThick / 2), kLidHeight / 2, 0},
                                      {kThick, kLidHeight, outside.z}));
        AddGround(set, Bounds::Around({0, kLidHeight / 2, side * (kHalf.y + kThick / 2)},
                                      {outside.x, kLidHeight, kThick}));
    }
}

void AddTower(GameObject& set) {
    // 28.4 wide, flush with the outer faces of the side walls; the teal ledge reaches 0.6 further
    // all round.
    const Model storeys =
        WithWindows(Slab(Rectangle(kOfficeSize + 1.4f), -kCity.street, 0), 0xB9B4EE, {2, 3.6f});
    AddFlooring(set, Slab(Rectangle(kOfficeSize + 2.6f), 0.9f).Matte(kTeal), {{0, -0.1f, 0}});
    AddBackdrop(set, storeys.At(0, -0.8f, 0) + City(kCity) + Skyline());
    AddCloudBank(set, kCity.radius + 12, -23);
}

}  // namespace

void AddOffice(GameObject& set) {
    AddShell(set);
    AddFlooring(set, Floor());
    AddWalls(set);
    AddTower(set);
    AddTerrace(set);
}

void AddFloorMark(GameObject& set, Spot spot) {
    // Two strips make an L whose outer corner is at (2.5, 1.48). Mirrored across both axes, it
    // marks the corners of a 5 by 2.96 rectangle about the spot.
    const Model corner = Plate(0.9f, 0.16f).At(2.05f, 0, 1.4f) + Plate(0.16f, 0.9f).At(2.42f, 0, 1.03f);
    AddFlooring(set, corner.Mirrored().Mirrored(kForward).Decal(0xFFF6E4).At(0, 0.075f, 0), spot);
}

}  // namespace dustup
