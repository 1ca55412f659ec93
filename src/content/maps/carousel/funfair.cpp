/*
 * Builds a fairground from simple shapes and puts it into the scene in two groups. AddFunfair
 * merges the grounds, stalls, big tent and coaster into one backdrop under `set`, since they stand
 * still. Roundabouts and fireworks become objects of their own under `rides`, because components
 * move them: IdleMotion spins a roundabout, and FireworkBattery shifts its effect and plays it
 * again. Tents, trees and lamps are moved out along +z and then turned, so a radius and a bearing
 * place them.
 */
#include "content/maps/carousel/funfair.h"

#include "content/effects/effect_kit.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kLawn = Hex(0x4A56A8);
constexpr Color kPath = Hex(0x9B7FD0);
constexpr Color kLamp = Hex(0xFFE9A0);
constexpr std::array kCanvas = {kCoral, kTeal, Hex(0xFF6FB0), Hex(0xFFA63C), Hex(0x4F9BF5)};

Model Canopy(float radius, Pigment color) {
    // The contour runs from the eaves, which overhang the wall by a tenth of `radius`, to the tip
    // at 0.9 of it. The lamp on top, centred at 0.92, hides the point.
    const Contour profile = {{radius * 1.1f, 0}, {radius * 0.45f, radius * 0.35f}, {0, radius * 0.9f}};
    return Lathe(profile, 0, 12).Glowing(color, 0.4f).Gored(kCream, 12) +
           Ball(radius * 0.09f, 6).Glowing(kLamp).At(0, radius * 0.92f, 0);
}

/// It stands in a pool of its own light.
Model Tent(float radius, Pigment color) {
    const float wall = radius * 0.6f;
    return Cylinder(radius * 1.7f, 0.5f, 0, 16).Glowing(Pigment(kPath).Towards(kLamp, 0.3f)) +
           Cylinder(radius, wall, 0, 12).Standing().Glowing(kLamp, 0.7f) +
           Canopy(radius, color).At(0, wall, 0);
}

Model Grounds() {
    // Where flat layers overlap, each lies 0.1 above the last: lawn at 0, paths at 0.1, trimmings
    // at 0.2. At one height they would flicker through each other.
    Model grounds = Plate(800, 800).Decal(kLawn);
    grounds += (Ring(0, 30) + Ring(62, 70) + Ring(118, 126)).Decal(kPath).At(0, 0.1f, 0);
    grounds += Plate(8, 200).Decal(kPath).At(0, 0.1f, 100).Fanned(3, -38, 38);
    grounds += Ring(0, 27, 0, 9).Around(20).Decal(Pigment(kPath).Lighter(0.1f)).At(0, 0.2f, 0);
    grounds += Ring(27, 28).Glowing(kLamp, 0.4f).At(0, 0.2f, 0);
    const Model lamp =
        Box({0.3f, 4, 0.3f}, 0).Standing().Decal(kNavy) + Ball(0.75f, 6).Glowing(kLamp).At(0, 4.4f, 0);
    return grounds + lamp.At(0, 0, 31).Fanned(12, -110, 110) + lamp.At(0, 0, 61).Fanned(16, -60, 60) +
           lamp.At(0, 0, 117).Fanned(22, -45, 45);
}

Model Stalls(Random& random) {
    struct Row {
        float radius;
        int tents;
        float span;
    };
    Model stalls;
    for (const Row& row : {Row{41, 11, 105}, Row{81, 8, 55}, Row{139, 10, 42}}) {
        for (int tent = 0; tent < row.tents; ++tent) {
            // A row needs at least two tents, as its arc is split into tents - 1 steps. The cast
            // keeps the fraction. Eleven tents with a span of 105 stand 210 / 10 = 21 degrees
            // apart.
            const float bearing = Lerp(-row.span, row.span, static_cast<float>(tent) / (row.tents - 1));
            stalls +=
                Tent(random.Range(3.5f, 5.5f), random.Pick(kCanvas)).At(0, 0, row.radius).Turned(0, bearing);
        }
    }
    // Odd trees stand at 55, between the tents at 41 and the lamps at 61. Even ones scatter
    // between the tents at 81 and the path that begins at 118.
    for (int tree = 0; tree < 36; ++tree) {
        const Model crown = Ball(random.Range(2.5f, 4.f), 7).Decal(0x3FA5A0).At(0, 3, 0);
        stalls +=
            crown.At(0, 0, tree % 2 ? 55 : random.Range(92.f, 112.f)).Turned(0, random.Range(-60.f, 60.f));
    }
    return stalls;
}

Model RollerCoaster() {
    constexpr int kSteps = 56;
    // x runs from -112 at step 0 to 112 at step 56. The two waves add at most 11 + 5 to the height
    // of 20, so the track stays between 4 and 36. The last term brings the ends nearer the wheel,
    // by 112 * 112 / 400 = 31.
    const auto at = [](int step) {
        const float x = 4.f * step - 2 * kSteps;
        return Vec3(x, 20 + 11 * std::sin(x / 9) + 5 * std::sin(x / 23), -x * x / 400);
    };
    Model coaster;
    for (int step = 0; step < kSteps; ++step) {
        coaster += Beam(at(step), at(step + 1), 1.5f, 0).Glowing(0xFF6FB0);
        coaster += Beam(Flat(at(step)), at(step), 0.6f, 0).Decal(0xD9CCFF);
    }
    return coaster;
}

void AddRoundabout(GameObject& rides, Vec3 place, Pigment color) {
    const Model seat =
        Beam({0, 13, 6}, {0, 7, 10}, 0.2f, 0).Decal(kCream) + Ball(0.9f, 6).Glowing(kGold).At(0, 7, 10);
    const Model ride =
        Cone(2.2f, 13, 1, 8).Decal(kCream) + Canopy(6.5f, color).At(0, 13, 0) + seat.Around(10);
    AddBackdrop(rides, ride, {place}).Add<IdleMotion>(IdleMotion::Plan{.spin = 50});
}

/// Sets off its effect again and again, even behind the home screen.
class FireworkBattery : public Component {
public:
    void OnStart() override { StartRoutine(Fire()); }

private:
    Routine Fire() {
        // Kept from before the loop, so that each shot strays up to 7 from the same point.
        // Starting from the current position would let the battery wander off.
        const Vec3 site = Position();
        ParticleEffect& shell = Require<ParticleEffect>();
        while (true) {
            Owner().SetPosition(site + EffectRandom().InsideUnitSphere() * 7.f);
            shell.Play();
            co_await RealSeconds(EffectRandom().Range(1.5f, 2.4f));
        }
    }
};

void AddFireworks(GameObject& rides, Vec3 place, Color color) {
    // Wheels of streaks, one inside the other and square to the view, which leave a glitter behind.
    const auto wheel = [](int count, float speed, Color tint) {
        return ParticleRecipe{
            .emission = {.burst = count, .axis = kBack, .angle = {90}, .evenly = true, .radius = {1}},
            .motion = {.life = {1.2f, 1.4f}, .speed = {speed}, .gravity = 1.5f, .drag = 2.2f},
            .look = {.shape = ParticleShape::Spark,
                     .facing = ParticleFacing::Motion,
                     .colors = {tint},
                     .core = kWhite,
                     .size = {1.4f},
                     .growth = {.start = 0.6f, .peakAt = 0.55f},
                     .stretch = 0.16f}};
    };
    // The glitter waits 0.6 seconds, while the streaks, which live for at least 1.2, are still in
    // flight.
    const ParticleRecipe glitter{
        .emission = {.burst = 16, .delay = 0.6f, .axis = kBack, .angle = {90}, .radius = {5, 13}},
        .motion = {.life = {0.6f, 1.2f}, .gravity = 4},
        .look = {.shape = ParticleShape::Twinkle, .colors = {kLamp}, .size = {1, 1.6f}}};
    ParticleEffect& effect = effects::AddEffect(AddPiece(rides, "Fireworks", {place}), "Shell",
                                                {wheel(18, 28, color), wheel(11, 15, kLamp), glitter});
    // The particles then run on real time, as the battery's waits do, and the two stay in step
    // when game time slows or stops.
    effect.UseUnscaledTime();
    effect.Owner().Add<FireworkBattery>();
}

}  // namespace

void AddFunfair(GameObject& set, GameObject& rides, float level) {
    // A fixed seed gives the same stalls on each visit. Another draw ahead of an existing one
    // changes everything drawn after it.
    Random random(14);
    const Vec3 ground = kUp * level;
    AddBackdrop(set,
                Grounds() + Stalls(random) + Tent(13, kCoral).At(0, 0, 102) + RollerCoaster().At(0, 0, 170),
                {ground});
    AddRoundabout(rides, ground + Vec3(-30, 0, 98), kTeal);
    AddRoundabout(rides, ground + Vec3(32, 0, 97), kCanvas[2]);
    // These heights don't include `level`, unlike the roundabouts': moving the ground leaves the
    // fireworks where they are.
    AddFireworks(rides, {-24, 58, 100}, Hex(0xFF8CC6));
    AddFireworks(rides, {20, 55, 105}, Hex(0x7CF0FF));
}

}  // namespace dustup
