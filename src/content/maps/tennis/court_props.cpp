/*
 * Builds the court's props as models from simple solids, each in its own frame. The two racket
 * functions share the head constants below, so the strings still fill the hoop after a change of
 * size.
 */
#include "content/maps/tennis/court_props.h"

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/sports.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kFelt = Hex(0xDCF53C);

constexpr float kHeadRadius = 2.2f;
constexpr float kHeadStretch = 1.25f;
constexpr float kHeadHeight = 6.2f;

}  // namespace

Model UmpireChair() {
    constexpr float kSeat = 2.8f;
    const Model legs = Beam({0.9f, 0, 0.9f}, {0.6f, kSeat, 0.6f}, 0.2f).Around(4);
    const Model rungs =
        Box({1.5f, 0.13f, 0.13f}, 0).Decal(kCream).Repeated(3, {0, 0.7f, 0.08f}).At(0, 0.7f, -0.83f);
    const Model seat = Box({1.6f, 0.3f, 1.6f}, 0.1f) + Box({1.6f, 1.3f, 0.25f}, 0.1f).At(0, 0.7f, 0.7f);
    const Model parasol = Cone(1.8f, 0.8f, 0, 12).Matte(kCream).Gored(kTeal, 12).At(0, 2.6f, 0.3f) +
                          Cylinder(0.07f, 2.8f, 0, 4).Standing().Decal(kCream).At(0, 0, 0.85f);
    return legs.Matte(kCream) + rungs + (seat.Matte(kTeal) + parasol).At(0, kSeat, 0);
}

Model BallBasket() {
    const Model ball = Ball(0.3f, 6).Matte(kFelt);
    return Cone(0.6f, 1.1f, 0.8f, 10).Matte(kNavy).Gored(kSteel, 10) +
           (ball.At(0.45f, 0, 0).Around(5) + ball.At(0, 0.3f, 0)).At(0, 1.2f, 0);
}

Model TennisBall(float radius) {
    Model ball = Ball(radius, 16).Matte(kFelt);
    for (const Vec3& side : {kLeft, kRight}) ball = ball.Banded(kCream, 0.5f * radius, 0.62f * radius, side);
    return ball.Turned(0, 25, 30);
}

Model GiantRacket() {
    const Model head = Torus(kHeadRadius, 0.27f).Turned(90).Scaled(1, kHeadStretch, 1).At(0, kHeadHeight, 0);
    // The upper end (1.25, 3.95) lies on the stretched hoop: 2.25 below its centre is 1.8 before
    // the stretch, and (1.25, 1.8) is 2.19 long against a radius of 2.2. Move it when the head
    // changes.
    const Model throat = Capsule({0, 2.3f, 0}, {1.25f, 3.95f, 0}, 0.22f).Mirrored();
    const Model grip =
        Cylinder(0.36f, 2.5f, 0.1f, 8).Standing().Matte(kCream).Patterned(Pattern::Bands, kNavy, 0.7f);
    return (head + throat).Glossy(0xAE6BF7).Banded(kCream, 5.6f, 6.8f) + grip;
}

Model GiantRacketStrings() {
    constexpr int kCuts = 12;
    Model strings = Netting(2 * kHeadRadius, 2 * kHeadRadius, 0.4f).At(0, -kHeadRadius, 0);
    // Twelve cuts, 30 degrees apart, trim the square to a polygon whose corners reach 2.28, which
    // the hoop's tube covers. They come before the stretch, while the head is still round.
    for (int i = 0; i < kCuts; ++i) strings = strings.Below(kHeadRadius, Vec3(Polar(360.f * i / kCuts), 0));
    return strings.Decal(0xFFFFFF).Faded(0.9f).Scaled(1, kHeadStretch, 1).At(0, kHeadHeight, 0);
}

Model Blimp() {
    // The hull stands upright here with its nose at +y, and the last turn lays it towards +x. The
    // second band runs past the tip at 7, so the whole nose is coral.
    const Model hull = Ball({2.4f, 7, 2.4f}, 16).Decal(kCream).Banded(kCoral, -1, 1).Banded(kCoral, 5.6f, 8);
    const Model fin = Extrude({{0.8f, -6.6f}, {3, -7}, {2.9f, -5.6f}, {1.7f, -4}}, 0.25f, 0).Decal(kCoral);
    return (hull + fin.Around(4)).Turned(0, 0, -90) + Box({3, 1, 1.2f}, 0.2f).Decal(kNavy).At(0.5f, -2.6f, 0);
}

}  // namespace dustup
