/*
 * Models the rooftop props out of simple shapes. The functions that return a Model only build
 * geometry about the origin and leave the placing to the caller; AddWashingLine alone puts objects
 * into the scene. Within a model the order of the calls matters: a colour or turn applies to what
 * has been gathered up to that call, and parts added later keep their own.
 */
#include "content/maps/apartment/terrace_props.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kTerracotta = Hex(0xF0765C);
constexpr Color kTimber = Hex(0xD99A62);
constexpr Color kCobalt = Hex(0x3F8FF0);

/// These hang from the origin.
Model Shirt(Pigment color) {
    const Contour outline = Symmetric({{0.5f, -1.5f}, {0.5f, -0.6f}, {0.8f, -0.75f}, {1, -0.3f}, {0.55f, 0}});
    return Extrude(outline, 0.08f).Matte(color).Banded(kCream, -1.05f, -0.8f);
}

Model Shorts() {
    // Half an outline, completed by the mirroring. The first point lies on the middle line, 0.5
    // above the lowest, and so parts the two legs.
    const Contour outline = Symmetric({{0, -0.6f}, {0.15f, -1.1f}, {0.8f, -0.95f}, {0.58f, 0}});
    return Extrude(outline, 0.08f).Matte(kCream).Patterned(Pattern::Dots, kCoral, 0.4f);
}

}  // namespace

Model Penthouse() {
    Model house = Box({5.6f, 5, 6}, 0.15f).Standing().Matte(0xFFF0D2);
    const Model roof = Extrude({{-3.4f, 0}, {3.4f, 0}, {0, 2.2f}}, 6.7f, 0.14f).Matte(kTerracotta);
    // The roof is 6.8 by 6.7 over walls of 5.6 by 6, so the eaves overhang by 0.6 and the gables
    // by 0.35. It starts at 4.9, a little below the top of the walls, to leave no gap.
    house += roof.Patterned(Pattern::Bands, 0xDE6254, 0.8f).At(0, 4.9f, 0);
    house += (Cylinder(0.55f, 0.16f, kAuto, 12).Matte(kCream) + Disc(0.4f).Decal(kGlass).At(0, 0.1f, 0))
                 .Turned(-90)
                 .At(0, 5.75f, -3.4f);

    Model door = Box({1.9f, 3.6f, 0.25f}).Standing().Matte(kCobalt);
    door += Box({1.2f, 1.1f, 0.1f}, 0).Decal(0xC4EEFF).At(0, 2.5f, -0.1f);
    door += Ball(0.14f, 6).Glossy(kGold).At(0.62f, 1.5f, -0.2f);
    house += door.At(1.2f, 0, -3);

    Model window = Box({1.6f, 1.6f, 0.2f}).Matte(kCobalt) + Box({1.2f, 1.2f, 0.24f}, 0).Decal(0xC4EEFF);
    window += Box({1.9f, 0.45f, 0.6f}).Matte(kTerracotta).At(0, -1, -0.25f);
    window += Ball(0.3f, 6).Matte(0xFF7DAE).Row(3, {0.58f, 0, 0}).At(0, -0.65f, -0.3f);
    // The second window is first set 2.8 in front of the centre, half the width of the house, and
    // then turned about that centre, which carries it onto a side wall. Turned before it was
    // moved, it would end up inside the front wall.
    house += window.At(-1.3f, 2.5f, -3) + window.At(0, 2.5f, -2.8f).Turned(0, -90);

    const Model awning = Box({5.4f, 0.14f, 1.6f}).Matte(kCream).Patterned(Pattern::Bars, kTeal, 1.2f);
    return house + awning.Turned(-24).At(0, 4.2f, -3.65f);
}

Model WaterTower() {
    constexpr float kDeck = 3.6f;
    const Model leg = Beam({1.8f, 0, 1.8f}, {1.3f, kDeck, 1.3f}, 0.3f).Matte(kNavy);
    const Model brace = Beam({-1.7f, 0.5f, 1.72f}, {1.35f, kDeck - 0.3f, 1.35f}, 0.13f, 0).Decal(kNavy);
    const Model staves = Cylinder(2.1f, 3.4f, 0.12f, 16).Standing().Matte(kTimber).Gored(0xC98652, 16);
    const Model hoops = Lathe({{2.16f, -0.1f}, {2.16f, 0.1f}}, 0, 16).Decal(kNavy).Row(2, {0, 2, 0});
    const Model cap = Cone(2.5f, 1.7f, 0, 16).Matte(kTeal) + Ball(0.26f, 8).Glossy(kGold).At(0, 1.75f, 0);
    // Only the brace is mirrored, to make a cross on each side. The four turns already give a leg
    // to every corner, and mirroring the leg too would double them all.
    return (leg + brace.Mirrored()).Around(4) +
           (staves + hoops.At(0, 1.6f, 0) + cap.At(0, 3.35f, 0)).At(0, kDeck, 0);
}

Model LemonTree() {
    const Model pot = Lathe({{0.55f, 0}, {0.75f, 0.85f}, {0.88f, 0.85f}, {0.88f, 1.1f}, {0, 1.1f}}, 0, 10);
    const Model lemons = Ball(0.18f, 6).Decal(0xFFE03C).AtEach(
        {{-0.5f, 0.3f, -0.8f}, {0.45f, -0.1f, -0.85f}, {0.3f, 0.75f, -0.5f}, {-0.5f, 0.8f, 0.1f}});
    // The parts overlap so that no joint shows: the trunk runs from 1 to 2, starting under the
    // pot's lid at 1.1 and ending inside the crown, which begins at 1.5. The lemons lie about 1
    // from the crown's centre, half out of the leaves.
    return pot.Matte(kCobalt) + Cylinder(0.13f, 1, 0, 6).Standing(1).Decal(kTimber) +
           (Ball(1, 12).Matte(0x4CC96F) + lemons).At(0, 2.5f, 0);
}

Model RubbishSacks() {
    const Model sack =
        Lathe({{0.55f, 0}, {0.8f, 0.45f}, {0.6f, 1}, {0.14f, 1.3f}, {0.36f, 1.65f}, {0, 1.55f}}, 0, 8);
    return sack.Glossy(0x6A62A8).Turned(0, 0, 8).At(-0.55f, 0, 0.3f) +
           sack.Glossy(0x8FD0F5).Scaled(0.8f).Turned(-10, 0, -14).At(0.65f, 0, -0.25f);
}

Model DeckChair(Pigment canvas) {
    const Model seat =
        Box({1.5f, 0.2f, 2.2f}).At(0, 0.65f, -0.6f) + Box({1.5f, 0.2f, 1.6f}).Turned(-42).At(0, 1.15f, 1.05f);
    const Model feet = Box({1.6f, 0.6f, 0.22f}).Standing().Matte(kTimber).Row(2, {0, 0, 2}).At(0, 0, -0.3f);
    return seat.Matte(kCream).Patterned(Pattern::Bars, canvas, 0.6f) + feet;
}

Model Cat() {
    Model cat = Dome({0.5f, 1.05f, 0.55f}, 8) + Ball({0.46f, 0.38f, 0.4f}, 8).At(0, 1.1f, -0.15f);
    cat += Cone(0.17f, 0.36f, 0, 4).Turned(0, 0, -18).At(0.24f, 1.34f, -0.15f).Mirrored();
    cat += Tube({{0.3f, 0.15f, 0.3f}, {0.85f, 0.3f, 0.2f}, {0.9f, 0.9f, 0.2f}}, 0.1f);
    // The eyes are added after the fur is painted, or they would turn orange too. They and the
    // ears are mirrored on their own, since the tail is on one side only.
    return cat.Matte(0xFF9A3C) + Ball(0.07f, 4).Decal(kNavy).At(0.18f, 1.17f, -0.5f).Mirrored();
}

void AddWashingLine(GameObject& parent, Spot middle, float length) {
    constexpr float kRope = 4;
    const Model post = Cylinder(0.12f, kRope + 0.2f, 0, 6).Standing().Matte(kCream);
    const Model rope = Box({length, 0.06f, 0.06f}, 0).Decal(kNavy).At(0, kRope, 0);
    AddProp(parent, post.Row(2, {length, 0, 0}) + rope, middle);

    // For a length of 5.4 the shirts hang 1.64 to either side of the shorts. The clothes keep
    // their size, so on a much shorter line they would overlap.
    const float gap = length / 3.3f;
    const Model washing = Shirt(kTeal).At(-gap, 0, 0) + Shorts() + Shirt(0xAE6BF7).At(gap, 0, 0);
    // The washing is an object of its own, so that the posts and rope stay still while it rocks.
    // Its origin is at the height of the rope, where the tops of the clothes are, and so they
    // swing from there.
    AddProp(parent.OwningScene().Create("Washing"), washing, {middle.position + kUp * kRope, middle.yaw})
        .Add<IdleMotion>(IdleMotion::Plan{.rock = {22, 0, 0}, .period = 2.1f});
}

}  // namespace dustup
