/*
 * Builds a many-sided wall by swinging flat bays and pillars round the set's origin, each by its
 * own yaw, and pushing them out to `radius`. The functions in the unnamed namespace shape models
 * about origins of their own, and AddHall decides where these go. Two heights are in play: walls,
 * pillars, cells and banners are measured from `lava`, while the torches, the beast's mouth and
 * the cages are measured from zero. Lowering `lava` therefore sinks the walls and lengthens the
 * lavafall, but leaves the beast where it is.
 */
#include "content/maps/dungeon/hall.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/fire.h"
#include "engine/graphics/lighting/point_light.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kWall = Hex(0x463A88);
constexpr Color kDressedStone = Hex(0x6E60B4);
constexpr Color kDarkness = Hex(0x241A4D);
constexpr Color kEmber = Hex(0xFF8A1E);
constexpr Color kBone = Hex(0xFFF0D6);

constexpr float kBayAngle = 22;
// Counts one side without the middle bay: 5 gives 11 bays, which cover 242 degrees and leave 118
// open.
constexpr int kBaysASide = 5;
constexpr float kWallHeight = 26;

// What is on the wall has its back at z = 0 and faces -z.

Model Wall(float width) {
    return Box({width, kWallHeight, 1}, 0)
        .Standing()
        .Decal(kWall)
        .Patterned(Pattern::Bricks, 0x352B70, {2.4f, 1.2f, 2.4f})
        .At(0, 0, 0.5f);
}

Model Pillar() {
    const Model shaft = Box({1.4f, kWallHeight, 1.6f}, 0)
                            .Standing()
                            .Decal(kDressedStone)
                            .Patterned(Pattern::Bricks, 0x584A9E, {3, 1.5f, 3});
    const Model collar = Box({1.9f, 0.6f, 2.1f}, 0).Decal(0x9C8EDB);
    return shaft + collar.AtEach({{0, 2.6f, 0}, {0, 11, 0}}) +
           Box({2.2f, 2.4f, 2.4f}, 0).Standing().Graded(kEmber, kDressedStone);
}

Model Sconce() {
    return Cone(0.12f, 1.1f, 0.45f, 8).Matte(kNavy).At(0, -1.1f, 0) +
           Box({0.2f, 0.2f, 0.8f}, 0).Decal(kNavy).At(0, -0.7f, 0.4f);
}

// The sides rise straight to `height - halfWidth`, where a half circle takes over: Arch(2.2, 5.8)
// bends at 3.6 and peaks at 5.8. `height` must be no less than `halfWidth`.
Contour Arch(float halfWidth, float height) {
    Contour half = {{halfWidth, 0}};
    for (const float angle : {0.f, 22.f, 45.f, 68.f, 90.f})
        half.push_back(Polar(angle, halfWidth) + Vec2(0, height - halfWidth));
    // The cosine of 90 degrees is not quite zero in floats, so the crown is put exactly on the
    // axis of symmetry.
    half.back().x = 0;
    return Symmetric(half);
}

/// Somebody is in there.
Model Cell() {
    Model cell = Extrude(Arch(2.2f, 5.8f), 0.5f, 0).Decal(kDressedStone) +
                 Extrude(Arch(1.7f, 5.3f), 0.6f, 0).Decal(kDarkness);
    // The eyes sit at z = -0.32, between the dark opening and the bars at -0.42, so that the bars
    // cross in front of them.
    cell +=
        Ball({0.26f, 0.17f, 0.05f}, 8).Glowing(0xB6FF6B).Turned(0, 0, 18).At(0.38f, 3.1f, -0.32f).Mirrored();
    const Model bars = Box({0.14f, 4.7f, 0.1f}, 0).Standing().Row(4, {0.8f, 0, 0}) +
                       Box({3.4f, 0.14f, 0.12f}, 0).At(0, 1.2f, 0).Repeated(2, {0, 2.6f, 0});
    return cell + bars.Decal(0x9AA3D6).At(0, 0, -0.42f) +
           Box({4.8f, 0.6f, 1.8f}, 0).Decal(0x9C8EDB).At(0, -0.3f, 0);
}

Model Banner() {
    const Contour cloth = Symmetric({{0, 0}, {1.2f, 1}, {1.2f, 6.5f}});
    return Extrude(cloth, 0.2f, 0).Decal(0xB8325E).Banded(kGold, 1.2f, 1.5f) +
           Extrude(Star(4, 0.95f, 0.4f), 0.3f, 0).Decal(kGold).At(0, 3, 0) +
           Box({3, 0.25f, 0.4f}, 0).Decal(kGold).At(0, 6.5f, 0);
}

/// A horned head, whose open mouth is at the origin.
Model Beast() {
    constexpr Color kHide = Hex(0x58B7B0);
    // `side` holds the right half alone. Mirrored() supplies the left, so whatever is added to it
    // needs a positive x.
    Model side = Tube({{2, 4, 0.8f}, {3.7f, 4.5f, 0.3f}, {4.3f, 6.4f, 0}}, 0.75f, 0.12f).Matte(kBone);
    side += Ball({0.8f, 0.62f, 0.4f}).Glowing(0xFFE03C).At(1.35f, 3.15f, -1.15f);
    side += Ball({0.17f, 0.45f, 0.1f}).Decal(kDarkness).At(1.2f, 3.1f, -1.53f);
    side += Capsule({0.45f, 3.45f, -1.5f}, {2.2f, 4.05f, -0.9f}, 0.36f).Matte(Pigment(kHide).Darker());
    side += Ball({0.3f, 0.2f, 0.3f}).Decal(kDarkness).At(0.75f, 2.1f, -2.55f);
    side += Cone(0.36f, 1.1f, 0, 8).Matte(kBone).Along(kDown).At(1.55f, 0.95f, -2.3f);
    side += Cone(0.24f, 0.55f, 0, 8).Matte(kBone).Along(kDown).At(0.5f, 0.85f, -2.55f);
    side += Cone(0.34f, 1, 0, 8).Matte(kBone).At(2, -0.9f, -1.9f);
    side += Cone(0.9f, 2, 0, 6).Matte(kHide).Scaled(1, 1, 0.4f).Along({1, 0.2f, 0}).At(2.7f, 2.2f, 0.6f);

    Model head = Box({6, 6, 3.4f}, 1.3f).Matte(kHide).At(0, 1.8f, 0.6f) + side.Mirrored();
    // The muzzle ends at y = 0.75 and the jaw below begins at -0.7. That gap is the mouth, and the
    // glowing box fills it from behind, tall enough to overlap both.
    head += Box({4.4f, 1.5f, 3}, 0.65f).Matte(kHide).At(0, 1.5f, -1.4f);
    head += Box({5, 1, 3.2f}, 0.45f).Matte(kHide).At(0, -1.2f, -1.1f);
    return head + Box({3.9f, 1.8f, 0.6f}).Glowing(0xD8342E).Outlined(0).At(0, 0, -1.1f);
}

Model Lavafall(float drop) {
    // Runs from inside the mouth over the jaw and ends `drop` below the origin. `drop` has to
    // exceed 1.7, or the last point would lie above the one before it.
    const Model stream =
        Tube({{0, -0.5f, -1}, {0, -0.55f, -2.7f}, {0, -1.7f, -3.4f}, {0, -drop, -3.6f}}, 0.4f, 0.5f);
    return stream.Scaled(3, 1, 1).Glowing(kEmber).Patterned(Pattern::Waves, 0xFFE03C, {4, 14, 8});
}

Model Cage() {
    const Model bar = Pipe({{1, 0, 0}, {1, 1.9f, 0}, {0, 2.7f, 0}}, 0.07f);
    Model cage = (bar.Around(7) + Cylinder(1.15f, 0.25f)).Matte(kNavy);
    const Model sockets = Ball(0.17f, 8).Decal(kDarkness).At(0.23f, 0, -0.46f).Mirrored();
    cage += (Ball(0.58f).Matte(kBone) + Box({0.6f, 0.4f, 0.5f}).Matte(kBone).At(0, -0.45f, -0.2f) + sockets)
                .Turned(20, 0, 12)
                .At(0, 0.8f, 0);
    return cage + Cylinder(0.08f, 14, 0, 4).Standing(2.6f).Decal(0x9AA3D6);
}

// Without `lights` the sconce and flames are still added, but no PointLight, which keeps the
// number of lights down.
void AddTorch(GameObject& parent, Vec3 position, bool lights) {
    AddProp(parent, Sconce(), {position});
    AddFlames(parent, position, 0.4f);
    if (!lights) return;
    auto& light = AddPiece(parent, "Torchlight", {position}).Add<PointLight>();
    light.intensity = 1.6f;
    light.range = 10;
}

}  // namespace

void AddHall(GameObject& set, float radius, float lava) {
    // Flat bays that touch the circle at their middles meet edge to edge at this width. A radius
    // of 20 gives 2 * 20 * tan(11) = 7.8.
    const float bayWidth = 2 * radius * std::tan(Radians(kBayAngle / 2));
    const Spot foot{{0, lava, radius}};
    for (int bay = -kBaysASide; bay <= kBaysASide; ++bay) {
        const int fromMiddle = std::abs(bay);
        GameObject& wall = AddPiece(set, "Bay", {.yaw = kBayAngle * bay});
        Model face = Wall(bayWidth);
        // Odd bays get a cell and even ones a banner. The middle bay stays bare, as the beast
        // hangs there.
        if (bay != 0) face += fromMiddle % 2 == 1 ? Cell().At(0, 2.4f, 0) : Banner().At(0, 3.5f, 0);
        AddFlooring(wall, face, foot);
        // The solid block shares the wall's front face at z = 0 but is 2 deep, twice the depth of
        // the drawn wall.
        AddGround(wall, Bounds::Around({0, kWallHeight / 2, 1}, {bayWidth, kWallHeight, 2}), foot);
        if (bay == 0) continue;

        // Half a bay further out than its wall: bay 1 has its pillar at 33 degrees, bay -1 at -33.
        // The seams at 11 degrees, beside the beast, have none.
        GameObject& corner = AddPiece(set, "Corner", {.yaw = kBayAngle * (bay + (bay > 0 ? 0.5f : -0.5f))});
        AddFlooring(corner, Pillar(), foot);
        if (fromMiddle <= 3) AddTorch(corner, {0, 2.6f, radius - 1.5f}, fromMiddle <= 2);
    }

    const Spot mouth{{0, 1.6f, radius - 1.4f}};
    AddProp(set, Beast(), mouth);
    AddFlooring(set, Lavafall(mouth.position.y - lava), mouth);
    // The stream ends 3.6 in front of the mouth, which is itself at `radius - 1.4`, so this fire
    // burns where the lava lands.
    AddFlames(set, {0, lava, radius - 5}, 0.9f);

    constexpr float kChain = 14;
    GameObject& cages = set.OwningScene().Create("Cages");
    for (const float side : {-1.f, 1.f}) {
        // The model is lowered by the chain's length and the prop raised by as much, so the cage
        // rocks about a point 14 above its floor. `side` also sets the floors at 2.6 and 3.8 and
        // the periods at 3.2 and 4, which keeps the two out of step.
        AddProp(cages, Cage().At(0, -kChain, 0), {{6.3f * side, kChain + 3.2f + side * 0.6f, radius - 4}})
            .Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 20, 1.6f}, .period = 3.6f + side * 0.4f});
    }
}

}  // namespace dustup
