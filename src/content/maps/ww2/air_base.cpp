/*
 * Models the pieces of an old airfield from simple solids and hands most of them back for the
 * caller to place. AddWarplane instead puts a plane into the scene: the airframe sits on a rocking
 * object, and the propeller on a child that rocks along and adds its own spin. The paw sign is
 * made to a unit radius and scaled to fit, as on the hangar and the wings.
 */
#include "content/maps/ww2/air_base.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kOlive = Hex(0x7FA650);
constexpr Color kDarkOlive = Hex(0x5C8448);
constexpr Color kLivery = Hex(0x4F8FE0);
constexpr Color kBurlap = Hex(0xF0D49A);
constexpr Color kGloom = Hex(0x3A3560);

/// It lies flat.
Model Badge(float radius) {
    return Disc(radius).Decal(kCream) + PawPrint().Scaled(radius).Decal(kCoral).At(0, 0.02f, 0);
}

/// Level, with its nose at z = -3.
Model Airframe() {
    // Each pair is a radius and a height on the lathe's axis, and the zero radii close both ends.
    // The bands are painted before the turn, so they are measured on that axis: 2 to 3.1 is the
    // nose, which the turn by -90 carries from y = 3 to z = -3.
    const Contour profile = Spline({{0, -4}, {0.45f, -3.2f}, {1.05f, 0}, {1.2f, 1.8f}, {1, 2.8f}, {0, 3}});
    Model plane = Lathe(profile, 0, 14)
                      .Glossy(kLivery, 0.5f)
                      .Banded(kGold, 2, 3.1f)
                      .Banded(kCream, -2, -1.5f)
                      .Turned(-90);
    plane += Ball({0.7f, 0.75f, 1.2f}, 12).Glossy(0xD2F4FF).At(0, 0.95f, -0.1f);
    plane += Ball({0.16f, 1.2f, 0.8f}, 10).Matte(kCoral).At(0, 0.85f, 3.3f);
    plane += Ball({1.9f, 0.14f, 0.65f}, 10).Matte(kLivery).At(0, 0.15f, 3.2f);

    const Model wing = Ball({4.8f, 0.26f, 1.35f}, 16)
                           .Matte(kLivery)
                           .Banded(kGold, 4, 5, kRight)
                           .Banded(kGold, -5, -4, kRight);
    plane += (wing + Badge(0.66f).Row(2, {5.6f, 0, 0}).At(0, 0.25f, 0)).At(0, -0.45f, -0.7f);

    const Model leg = Beam({0, -0.5f, 0}, {0, -1.6f, 0}, 0.2f).Matte(kSteel) +
                      Cylinder(0.5f, 0.4f, 0.12f, 10).Matte(kGloom).Turned(0, 0, 90).At(0, -1.7f, 0);
    return plane + leg.At(1.5f, 0, -1.2f).Mirrored();
}

/// It turns about y.
Model Propeller() {
    const Model blade =
        Ball({0.26f, 0.07f, 0.95f}, 8).Matte(kGloom).Banded(kGold, 0.55f, 1, kForward).At(0, 0.15f, 1);
    return blade.Around(3) + Dome({0.45f, 0.8f, 0.45f}, 10).Glossy(kCoral);
}

}  // namespace

Model PawPrint() {
    const Detail round(3);
    // The toes reach 0.66 + 0.17 * 1.25, about 0.87, from the pad's middle. Moving the whole back
    // by 0.22 centres the sign within the unit radius that callers scale.
    const Model toes = Disc(0.17f).Scaled(1, 1, 1.25f).At(0, 0, 0.66f).Fanned(4, -54, 54);
    return (Disc(0.4f).Scaled(1.05f, 1, 0.85f) + toes).At(0, 0, -0.22f);
}

Model Hangar() {
    const auto vault = [](float radius, float depth) {
        Contour arc;
        for (int degrees = 0; degrees <= 180; degrees += 15) arc.push_back(Polar(degrees, radius));
        return Extrude(arc, depth, 0.06f);
    };
    Model hangar = vault(4.5f, 8).Matte(kOlive);
    hangar += vault(4.62f, 0.3f).Matte(kDarkOlive).Row(4, {0, 0, 2.2f}).At(0, 0, 0.5f);
    // The front is layered so that its faces don't coincide: the rim ends at z = -4.2, the badge
    // lies at -4.24, the dark opening ends at -4.25 and the doors stand before it.
    hangar += vault(4.7f, 0.4f).Matte(kBurlap).At(0, 0, -4) + vault(3, 0.2f).Decal(kGloom).At(0, 0, -4.15f);
    hangar += Box({1.3f, 2.7f, 0.2f}).Standing().Matte(kCoral).At(2.4f, 0, -4.35f).Mirrored();
    return hangar + Badge(0.66f).Turned(-90).At(0, 3.8f, -4.24f);
}

Model ControlTower() {
    Model tower = Box({3, 4.5f, 3}).Standing().Matte(kCream).Patterned(Pattern::Checker, kCoral, 3);
    tower += Box({4.2f, 0.35f, 4.2f}).Matte(kCream).At(0, 4.6f, 0);
    tower += Cone(1.7f, 1.6f, 2.1f, 8).Glossy(kGlass).At(0, 4.7f, 0);
    return tower + Cone(2.5f, 0.9f, 0.3f, 8).Matte(kDarkOlive).At(0, 6.3f, 0);
}

Model OilDrums() {
    const Model drum = Cylinder(0.65f, 1.7f, 0.06f, 10).Standing();
    return drum.Matte(kDarkOlive).Banded(kCream, 0.65f, 1.05f).At(-0.68f, 0, 0) +
           drum.Matte(kTeal).Banded(kCream, 0.65f, 1.05f).At(0.68f, 0, 0.2f);
}

Model AmmoCrates() {
    const Model crate = Box({2.2f, 0.9f, 1.2f}).Matte(kOlive).Banded(kGold, -0.2f, 0.2f, kRight).Standing();
    return crate.Row(2, {0, 0, 1.25f}) + crate.Turned(0, 70).At(0, 0.9f, 0);
}

Model Sandbags(float length, int) {
    // The count is rounded and the pitch then adjusted to fill the length exactly: a length of 5
    // gives 3 bags, 1.67 apart. The length must be at least 0.8, so that there is one bag to
    // divide by. Each higher row has a bag fewer and so rests over the joints below; the max keeps
    // the third row from going negative when there is a single bag.
    const int count = static_cast<int>(std::round(length / 1.6f));
    const float pitch = length / static_cast<float>(count);
    const float end = pitch / 2;
    const Contour profile = {{0, -end - 0.06f},   {0.46f, 0.1f - end}, {0.58f, -end / 2.5f},
                             {0.58f, end / 2.5f}, {0.46f, end - 0.1f}, {0, end + 0.06f}};
    const Model bag = Lathe(profile, 0, 6).Turned(0, 30).Turned(90).Scaled(1, 0.68f, 1);
    const Vec3 step(0, 0, pitch);
    return bag.Matte(0xE2BF84).Row(count, step).At(0, 0.3f, 0) +
           bag.Matte(kBurlap).Row(count - 1, step).At(0, 0.88f, 0) +
           bag.Matte(0xF7E0AE).Row(std::max(count - 2, 0), step).At(0, 1.46f, 0);
}

Model BarrageBalloon() {
    const Model fins = Ball({1.1f, 1, 0.3f}, 8).At(-2.6f, 1.1f, 0).Around(3, kRight).Decal(kCoral);
    return Ball({3.3f, 1.6f, 1.6f}, 14).Decal(0xE6ECFA) + fins +
           Beam(kZero, kDown * 30.f, 0.08f, 0).Decal(kNavy);
}

void AddWarplane(Arena& arena, Spot spot) {
    // Lift, pitch and scale belong together. With the nose pitched up by 12 degrees, the wheels
    // reach about 1.91 below the plane's origin; at a scale of 1.2 that is 2.3, the height added
    // here, so they just touch the ground.
    GameObject& plane = arena.scene.Create("Warplane", spot.position + kUp * 2.3f, Euler(12, spot.yaw, 0));
    plane.SetLocalScale(Vec3(1.2f));
    plane.Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 0, 0.6f}, .period = 0.3f});
    AddProp(plane, Airframe());
    AddFlooring(plane.CreateChild("Hub", {0, 0, -2.9f}, Euler(-90, 0, 0)), Propeller())
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 900});
}

}  // namespace dustup
