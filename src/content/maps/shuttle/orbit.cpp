/*
 * Builds the view around a ship in space and the ring of rocks that closes it in. The planet
 * starts as flat discs, which Draped bends over a sphere. AddOrbit then turns the planet and its
 * halo towards one viewpoint, while AddMeteorBelt pairs a spinning ring with walls that stay
 * still. The random numbers come from fixed seeds, so a change in the number or order of draws
 * alters what is built after it.
 */
#include "content/maps/shuttle/orbit.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/shore.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/levels/scenery/background_roller.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kPlanetRadius = 100;
constexpr Vec3 kPlanetCenter{-52, -150, 88};
constexpr float kStarDistance = 300;

/// Lays a flat model on the planet's top, `height` above the sea. The hemisphere ends at a quarter circle.
Model Draped(const Model& flat, float height) {
    // Distance from the middle becomes length along the arc: a point 50 out is 0.5 radians from
    // the top, which puts it about 88 up and 48 out. Its own y adds to the radius, so stacked
    // layers stay stacked.
    return flat.Warped([height](Vec3 point) {
        const float arc = Length(Flat(point)) / kPlanetRadius;
        const Vec3 up = kUp * std::cos(arc) + Normalized(Flat(point)) * std::sin(arc);
        return up * (kPlanetRadius + height + point.y);
    });
}

/// A disc in rings, which gives `Draped` enough to bend. Its edge strays by the share `ragged`.
Model Blot(float radius, float ragged, int rings) {
    Contour profile;
    for (int ring = rings; ring >= 0; --ring) profile.emplace_back(radius * ring / rings, 0);
    return Lathe(profile, 0, 40).Warped([=](Vec3 point) {
        // The edge meets itself after a full turn because 3 and 5 are whole numbers of waves.
        // Adding the radius shifts the waves, so blots of different sizes also differ in shape.
        const float bearing = std::atan2(point.x, point.z) + radius;
        return point * (1 + ragged * (std::sin(3 * bearing) + 0.6f * std::sin(5 * bearing + radius)));
    });
}

Model Planet() {
    const auto clouded = [](const Model& model) {
        return model.Patterned(Pattern::Waves, 0xDDEEFF, {70, 1, 46});
    };
    Model planet = Draped(clouded(Blot(120, 0, 14).Decal(0x2F74DC)), 0);
    // Here x and z are the place on the flat map, and y is the radius of the land, not a height.
    for (const Vec3& land :
         {Vec3(-8, 17, 30), Vec3(38, 14, 38), Vec3(45, 19, -14), Vec3(-22, 21, -30), Vec3(16, 9, 2),
          Vec3(14, 15, -62), Vec3(-48, 12, 22), Vec3(8, 7, 58), Vec3(56, 6, 16)}) {
        const auto blot = [&](float spread, Pigment color) {
            return clouded(Blot(land.y, 0.17f, 2).Scaled(spread).Decal(color).At(Flat(land)));
        };
        // The first blot is 1.16 times as wide and lies 0.6 lower, so it shows as a border round
        // the land.
        planet += Draped(blot(1.16f, 0x3F9FE8), 0.6f) + Draped(blot(1, 0x43B894), 1.2f);
    }
    return planet;
}

Model Halo() {
    Model halo;
    // The rings share their inner edge and overlap, so the glow is three layers deep next to the
    // planet and one layer deep at its rim.
    for (const float reach : {2.f, 4.5f, 8.f})
        halo += Ring(kPlanetRadius - 5, kPlanetRadius + reach).Decal(0x8FDCFF).Faded(0.26f);
    return halo;
}

Model Stars() {
    constexpr std::array kTints = {kCream, Hex(0xFFE89A), Hex(0xA8E6FF), Hex(0xFFC2E0)};
    Random random(19);
    Model stars;
    for (int i = 0; i < 520; ++i) {
        const float size = random.Chance(0.14f) ? random.Range(2.2f, 3.6f) : random.Range(0.6f, 1.2f);
        const Model star = Patch(Star(4, size, 0.25f + size / 6)).Glowing(random.Pick(kTints)).Turned(-90);
        // Drawn before the call below, since C++ leaves the order of evaluating arguments open and
        // two draws in one call could swap.
        const float pitch = random.Range(-14.f, 62.f);
        stars += star.At(0, 0, kStarDistance).Turned(pitch, random.Range(-55.f, 55.f));
    }
    return stars;
}

Model RingedMoon() {
    const Model globe = Ball(9, 24)
                            .Decal(0xFF9DB5)
                            .Banded(0xFFC9B0, -1, 2)
                            .Banded(0xE77FC0, -5.5f, -3.5f)
                            .Banded(0xFFC9B0, 5, 6);
    return (globe + Ring(12, 14.5f).Decal(0xFFD685) + Ring(15.2f, 16.5f).Decal(0xBBA0FA)).Turned(-8, 0, 20);
}

Model Satellite() {
    const Model panel =
        Box({3.4f, 0.12f, 1.8f}, 0).Decal(0x4A63D8).Patterned(Pattern::Tiles, 0xA8E6FF, 0.85f);
    return Box({1.6f, 1.6f, 2}).Decal(kGold) + panel.At(2.9f, 0, 0).Mirrored() +
           Cone(0.2f, 0.7f, 1.1f).Decal(kCream).At(0, 0.8f, 0);
}

/// It flies towards +x, wrapped in its own fire.
Model Meteor(Random& random) {
    // Nothing refers to this again, so it can act only through its lifetime: it must keep its name
    // and stand before the shapes.
    const Detail coarse(0.6f);
    const Model rock = SeaRock(kOne, 0x7A2F6B, random.Bits()).Patterned(Pattern::Speckles, 0xFF8A1E, 0.4f);
    const Model tongue =
        Cone(0.5f, 2.4f, 0, 5).Glowing(0xFF5F26).Graded(0xFF8A1E, 0xFF3D4E).Turned(-9).At(0, 0.1f, -0.62f);
    const Model fire = Cone(0.95f, 4, 0, 8).Glowing(kGold).Graded(0xFFE03C, 0xFF7A1E) + tongue.Around(5);
    return (rock + fire.Outlined(0).Along(kLeft)).Scaled(random.Range(0.65f, 1.2f));
}

}  // namespace

void AddOrbit(GameObject& set) {
    Scene& scene = set.OwningScene();
    const Vec3 towardsShip = Normalized(Vec3(0, 14, -16) - kPlanetCenter);
    AddBackdrop(scene.Create("Planet", kPlanetCenter), Planet().Along(towardsShip))
        .Add<BackgroundRoller>()
        .scrollSpeed = 0.03f;
    // The visible edge of a globe is a circle smaller than the globe and nearer to the eye. From
    // 201 away, with a radius of 100, it lies 100 * 100 / 201, or about 49.8, in front of the
    // centre and has a radius of 86.7, hence 49 and 0.87.
    AddVeil(set, Halo().Scaled(0.87f).At(0, 49, 0).Along(towardsShip), {kPlanetCenter});
    AddBackdrop(set, Stars() + RingedMoon().At(40, -62, 170));
    AddBackdrop(scene.Create("Satellite"), Satellite().Turned(-25, 0, 15), {{-10, -6, 50}})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {1, 0.6f, 0}, .period = 9, .spin = 14});
}

void AddMeteorBelt(GameObject& set, float radius) {
    constexpr int kMeteors = 20;
    Random random(7);
    Model rocks;

    for (int i = 0; i < kMeteors; ++i) {
        const Vec3 place{0, random.Range(-1.f, 2.f), radius + (i % 2 == 0 ? 1 : 3.2f)};
        const float bearing = 360.f * i / kMeteors;
        rocks += Meteor(random).At(place).Turned(0, bearing);
    }
    GameObject& belt = AddFlooring(set.OwningScene().Create("Meteor belt"), rocks);

    belt.Add<IdleMotion>(IdleMotion::Plan{.spin = 16});

    constexpr int kSides = 8;
    // Eight walls at 45 degrees form an octagon whose inner faces are `radius` away. For a radius
    // of 19 they are 38 wide, while even the outer faces, 27 away, need just 22.4 to meet, so the
    // corners overlap and leave no gap.
    const Vec3 wall{2 * radius, 80, 8};
    for (int side = 0; side < kSides; ++side) {
        AddKillVolume(AddPiece(set, "Belt", {.yaw = 360.f * side / kSides}),
                      Bounds::Around({0, 0, radius + wall.z / 2}, wall));
    }
}

}  // namespace dustup
