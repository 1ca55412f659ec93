/*
 * Models a coach, its roof markings and a steam locomotive, and puts the locomotive in the scene.
 * The vehicles share one height scale, with the coach roof near 0, the footplate at -5.6 and the
 * wheels on kRailsLevel, so finished assemblies are shifted along z alone. AddLocomotive merges
 * its parts into one model, sets it rocking and hangs the steam on it.
 */
#include "content/maps/train/rolling_stock.h"

#include "content/effects/effect_kit.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kFootplate = -5.6f;
constexpr Color kEngineRed = Hex(0xF0453F);
constexpr Color kCoal = Hex(0x4A4470);
constexpr Vec3 kFunnelTop{0, 5.4f, 28};

/// Both wheels of an axle, standing on the rails.
Model Axle(float radius, Pigment color) {
    const Model wheel =
        Cylinder(radius, 0.6f, 0, 14).Decal(kNavy) + Cylinder(radius * 0.7f, 0.7f, 0, 12).Decal(color);
    // The height is the rail plus the radius, so a wheel of any size rests on the rail.
    return wheel.Turned(0, 0, 90).At(kRailGauge / 2 + 0.7f, kRailsLevel + radius, 0).Mirrored();
}

Model Chassis(float length) {
    const Model buffers =
        Cylinder(0.5f, 1.6f, 0, 8).Decal(kSteel).Turned(90).At(3, 0, length / 2 + 0.8f).Mirrored();
    // The coupling sticks out by 2 at each end, past the buffers, which reach 1.6. Two mirrorings
    // below turn one buffer into four.
    const Model coupling = Box({0.9f, 0.5f, length + 4}, 0).Decal(kNavy);
    return (Box({kCoachRoof.x - 0.4f, 0.9f, length}).Matte(kNavy) + buffers.Mirrored(kForward) + coupling)
        .At(0, kFootplate, 0);
}

Model Window(float width) {
    // The pane is thicker than its frame and stands out by 0.04 on both faces, so the window can
    // be seen from either side.
    return Box({width + 0.4f, 2.1f, 0.16f}, 0).Decal(kCream) +
           Box({width, 1.7f, 0.24f}, 0).Glowing(kGlass, 0.3f).Outlined(0);
}

Model Tender() {
    Model tender = Box({9.6f, 4.6f, 8}, 0.4f).Standing(kFootplate).Glossy(kEngineRed, 0.5f);
    tender += Box({10, 0.5f, 8.4f}).Matte(kGold).At(0, -1.1f, 0);
    tender += Dome({4.4f, 1.5f, 3.7f}, 10).Decal(kCoal).At(0, -0.9f, 0);
    Random random(3);
    for (int lump = 0; lump < 14; ++lump) {
        // Steps of 137.5 degrees, with a radius that grows as the square root, spread the lumps
        // evenly. Lump 0 is in the middle at a height of 0.5, and lump 13 is 3.4 out, where the
        // heap has sunk to about -0.5.
        const Vec2 spot = Polar(lump * 137.5f, 0.95f * std::sqrt(static_cast<float>(lump)));
        tender += Box(Vec3(1.3f), 0)
                      .Decal(Pigment(kCoal).Lighter(random.Range(0.f, 0.2f)))
                      .Turned(random.Range(0.f, 90.f), random.Range(0.f, 90.f))
                      .At(spot.x, 0.5f - 0.3f * glm::length(spot), spot.y * 0.8f);
    }
    return tender + Chassis(8) + Axle(1, kEngineRed).Row(2, {0, 0, 4});
}

Model Cab() {
    Model cab = Box({9, 7.6f, 6}, 0.4f).Standing(kFootplate).Glossy(kEngineRed, 0.5f);
    cab += Box({10.2f, 1, 7.2f}, 0.45f).Matte(kNavy).At(0, 2.3f, 0);
    cab += Box({3, 0.6f, 3}, 0.25f).Matte(kGold).At(0, 2.9f, 0);
    cab += Window(2.4f).At(2, 0.4f, -3).Mirrored();
    return cab + Window(3).Turned(0, 90).At(4.5f, 0, 0).Mirrored();
}

Model Boiler() {
    constexpr float kLength = 15;
    Model barrel = Cylinder(3.7f, kLength, 0.6f, 20).Glossy(kTeal);
    // The bands go by height, so they are put on while the barrel stands upright, and the quarter
    // turn then sends +y to +z. The navy one starts where the last gold one ends and runs past the
    // front end at 7.5.
    for (const float band : {-4.5f, -0.5f, 3.5f}) barrel = barrel.Banded(kGold, band, band + 0.5f);
    Model boiler = barrel.Banded(kNavy, 4, kLength).Turned(90).At(0, -2, 0);
    boiler += Dome({1.5f, 2.2f, 1.5f}, 12).Glossy(kGold).At(0, 1.3f, 0.8f);
    boiler += Dome({1, 1.5f, 1}, 10).Glossy(kGold).At(0, 1.4f, -3.4f);
    const Model plough = Cone(5, 2.4f, 3.4f, 6).Decal(kEngineRed).At(0, kRailsLevel, kLength / 2);
    return boiler + plough + Axle(2.1f, kEngineRed).Row(3, {0, 0, 4.5f});
}

Model Funnel() {
    // Heights count down from the rim at 0. The last point leads inward and down, which makes the
    // mouth hollow.
    const Contour profile = {{1.1f, -4.4f}, {1.1f, -2.4f}, {2.2f, -0.9f}, {2, 0}, {1.5f, 0}, {0, -1}};
    return Lathe(profile, kAuto, 16).Matte(kNavy).Banded(kEngineRed, -1.2f, -0.5f).At(kFunnelTop);
}

/// It thins out well before the coaches, where it would hide the fight.
void AddSteam(GameObject& engine) {
    // A puff lives for up to 1.4 at a speed of up to 16, which is 22.4 along the axis and about
    // 18.5 of it backwards. From the funnel at z = 28 that ends near 9.5, still over the engine.
    const ParticleRecipe steam{
        .emission =
            {.burst = 3, .rate = 9, .loop = true, .axis = Normalized({0.55f, 0.4f, -1}), .angle = {0, 9}},
        .motion = {.life = {1.1f, 1.4f}, .speed = {13, 16}},
        .look = {.colors = {kCream}, .outlined = true, .size = {1.7f, 2.6f}, .growth = {.peakAt = 0.45f}}};
    ParticleEffect& effect = effects::AddEffect(AddPiece(engine, "Funnel", {kFunnelTop}), "Steam", {steam});
    effect.playOnAwake = true;
    effect.UseUnscaledTime();
}

}  // namespace

Model Coach(const Livery& livery) {
    // The body's top is at -0.5, inside the roof slab, which spans -1.02 to -0.02. The slab stays
    // just under 0, where the markings lie.
    const Vec3 size(kCoachRoof.x - 0.4f, -kFootplate - 0.5f, kCoachRoof.y - 0.4f);
    Model coach = Box(size, 0.3f).Standing(kFootplate).Matte(livery.body).Banded(kGold, -4.5f, -4.2f);
    coach +=
        Box({kCoachRoof.x + 0.6f, 1, kCoachRoof.y + 0.3f}, 0.4f).Glossy(livery.body, 0.4f).At(0, -0.52f, 0);
    coach += Window(1.9f).Turned(0, 90).At(size.x / 2, -2.6f, 0).Row(5, {0, 0, 3.1f}).Mirrored();

    Model back = Box({2.6f, 3.9f, 0.3f}).Matte(livery.body.Darker()).At(0, -3.2f, 0);
    back += Window(1.2f).Scaled(1, 0.7f, 1).At(0, -2.4f, -0.15f) + Window(1.6f).At(3.1f, -2.6f, 0).Mirrored();
    back += Ball(0.4f, 8).Glowing(kCoral).At(4.1f, -4.8f, -0.1f).Mirrored();
    coach += back.At(0, 0, -size.z / 2);
    // The first row pairs axles 2.4 apart and the second sets two pairs 10 apart, so they stand at
    // z = -6.2, -3.8, 3.8 and 6.2.
    return coach + Chassis(size.z) + Axle(1, kSteel).Row(2, {0, 0, 2.4f}).Row(2, {0, 0, 10});
}

Model CoachRoofMarkings(const Livery& livery) {
    const Vec2 size = kCoachRoof - Vec2(0.9f, 0.6f);
    const Pigment seam = livery.roof.Darker(0.09f);
    Model roof = Patch(Rectangle(size, 0.3f)).Decal(livery.roof);
    roof += Plate(size.x, 0.2f).Decal(seam).At(0, 0.01f, 0).Row(5, {0, 0, 2.8f});
    roof += Plate(size.x - 0.5f, 0.16f)
                .Scaled(1, 1, 2.5f)
                .Decal(livery.roof)
                .Patterned(Pattern::Dots, seam.Darker(0.08f), 0.4f)
                .At(0, 0.008f, 0.35f)
                .Row(5, {0, 0, 2.8f});

    const Pigment wood = livery.roof.Towards(0xD99A62, 0.55f);
    // Laid out along x and patterned there, then turned, so that the planks turn with it. The
    // darker plate below is 0.3 wider and shows as an edge.
    const Model catwalk =
        Plate(size.y, 3).Decal(wood).Patterned(Pattern::Planks, wood.Darker(0.16f), {6, 1, 1.5f});
    roof +=
        catwalk.Turned(0, 90).At(0, 0.03f, 0) + Plate(3.3f, size.y).Decal(wood.Darker(0.16f)).At(0, 0.02f, 0);

    const Model vent = Disc(0.75f).Decal(seam.Darker(0.12f)) +
                       Ring(0.2f, 0.58f, 0, 32).Around(6).Decal(livery.roof.Lighter()).At(0, 0.01f, 0);
    return roof + vent.At(3.2f, 0.02f, 0).Row(2, {0, 0, 8.4f}).Mirrored();
}

void AddLocomotive(GameObject& parent, Vec3 position) {
    // The tender fills z from 0 to 8, the cab 9.6 to 15.6 and the boiler's barrel 15 to 30. The
    // funnel gets no shift, since kFunnelTop is already its place on the engine, and AddSteam uses
    // the same point.
    const Model body = Tender().At(0, 0, 4) + Cab().At(0, 0, 12.6f) + Boiler().At(0, 0, 22.5f) + Funnel() +
                       Chassis(20).At(0, 0, 19.5f);
    GameObject& engine = AddProp(parent, body, {position});
    engine.Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.07f, 0}, .rock = {0, 0, 0.5f}, .period = 0.45f});
    AddSteam(engine);
}

}  // namespace dustup
