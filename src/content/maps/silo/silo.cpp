/*
 * Builds a level of three silo roofs with open drops between them, joined in a ring by jump pads.
 * One table describes the silos, and its order matters: each entry's pad aims at the entry after
 * it, and the entry's index becomes the number of its platform volume. BuildSilo makes the arena
 * first, since the rest is added to its set or its scene, then raises the towers, lays the pads
 * and places the fighters. Roofs lie at height 0, and the walls drop kSiloHeight below them.
 */
#include <array>

#include "content/maps/kit/arena.h"
#include "content/maps/kit/platform_volume.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/maps.h"
#include "content/maps/silo/farmstead.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kHarvest{.sun = {-0.7f, 1, -0.4f},
                   .sunlit = {1.05f, 1, 0.92f},
                   .shade = {0.72f, 0.6f, 0.8f},
                   .zenith = Hex(0x4DB8F0),
                   .lowSky = Hex(0xBDF0F0),
                   .horizon = Hex(0xFFF5D0),
                   .depths = Hex(0xFFE0A0),
                   .horizonHeight = 0.88f,
                   .fogDistances = {50, 190},
                   .fogDepths = {25, 110}};

constexpr float kRadius = 8.2f;
// Has to stay below kRadius, or the pad would hang off its roof. At 5.6 it leaves 2.6 to the
// corners of the rim.
constexpr float kPadFromMiddle = 5.6f;

struct Silo {
    // The middle of the roof. The pad, the platform volume and the starts of two bots are measured
    // from it.
    Vec3 top;
    Color roof;
    Color band;
    // One character for each side, so its length also sets the number of sides: 16 for each silo
    // here.
    std::string_view rim;  ///< Its railing, anticlockwise from the far side.
};

/// Each has a pad to the next, and the last to the first.
const std::array kSilos = {
    Silo{{0, 0, 0}, Hex(0x86D9D0), kTeal, "...###....###..."},
    Silo{{-9.6f, 0, 19.5f}, Hex(0xFFBFA8), kCoral, "###..##......###"},
    Silo{{9.6f, 0, 21}, Hex(0xBFB8FA), Hex(0x8A6BE8), "##......##...###"},
};

/// The lid of the filling hatch, flush with the roof.
Model Hatch(Pigment sheet) {
    const Pigment iron = sheet.Darker(0.3f);
    const Model wheel = Ring(0.85f, 1.12f) + Plate(2, 0.22f).Fanned(2, 45, 135) + Disc(0.34f);
    const Model bolts = Disc(0.14f).At(0, 0, 2.35f).Around(10);
    return Ring(2.05f, 2.65f).Decal(iron) + Disc(2.05f).Decal(sheet.Darker(0.14f)) +
           (wheel + bolts).Decal(sheet.Lighter(0.6f)).At(0, 0.02f, 0);
}

// The slab is scaled by 1.06 so that its coloured edge reaches 8.69, about as far as the 8.7 of
// the ground in AddSilo. It sits 0.08 lower, which keeps its top out of the plane of the sheet.
Model Roof(const Silo& silo, const Contour& rim) {
    const Pigment sheet = silo.roof;
    Model roof = Slab(rim, 0.7f).Scaled(1.06f, 1, 1.06f).Matte(silo.band).At(0, -0.08f, 0);
    roof += Patch(rim).Decal(sheet).Gored(sheet.Darker(0.05f), 16);
    // A seam is 5.5 long and centred 5.4 out, so it runs from 2.65, the outer edge of the hatch,
    // to 8.15, just inside kRadius.
    const Model seams =
        Plate(0.12f, kRadius - 2.7f).At(0, 0, kRadius / 2 + 1.3f).Around(16) + Ring(5.2f, 5.32f);
    return roof + (Hatch(sheet) + seams.Decal(sheet.Lighter(0.3f))).At(0, 0.02f, 0);
}

/// One bay of the guard rail: a hoop of pipe over a kick plate.
Model Hoop(float length, Pigment paint) {
    // Nothing refers to it again, but it needs its name: an unnamed temporary would be gone by the
    // next statement.
    const Detail coarse(0.7f);
    const float end = length / 2 - 0.25f;
    const Model hoop = Pipe({{0, 0, -end}, {0, 1.9f, -end}, {0, 1.9f, end}, {0, 0, end}}, 0.15f) +
                       Capsule({0, 1.15f, -end}, {0, 1.15f, end}, 0.1f);
    return hoop.Glossy(kCream) + Box({0.8f, 0.9f, length}).Matte(paint);
}

Model Walls(const Silo& silo) {
    const float radius = kRadius - 0.2f;
    Model walls = Lathe({{radius, -kSiloHeight}, {radius, -0.5f}}, 0, 32)
                      .Matte(0xF5F3FF)
                      .Banded(silo.band, -6.2f, -3.8f)
                      .Banded(silo.band, -7.4f, -6.9f);
    // With 7 between them the hoops lie at -2.2, -9.2 and so on down to -30.2, so the fifth is
    // still above the yard at -34.
    walls += Lathe({{radius, -0.25f}, {radius + 0.25f, 0}, {radius, 0.25f}}, 0, 32)
                 .Matte(kSteel)
                 .At(0, -2.2f, 0)
                 .Repeated(5, {0, -7, 0});

    const Model ladder = Box({0.16f, kSiloHeight, 0.16f}, 0).At(0.7f, 0, 0).Mirrored() +
                         Box({1.4f, 0.14f, 0.14f}, 0).Row(34, {0, 1, 0});
    // Moved out to the wall first and turned afterwards, so that the turn carries the ladder round
    // the silo and not about itself.
    return walls + ladder.Decal(kNavy).At(0, -kSiloHeight / 2 - 0.6f, -kRadius - 0.2f).Turned(0, -28);
}

// Each side of the rim gets a barrier call of its own with one character of the string, so a hoop
// spans one whole side: 2 x 8.2 x sin 11.25 degrees, about 3.2. The modulo closes the ring from
// the last corner to the first.
void AddSilo(GameObject& set, const Silo& silo) {
    const Contour rim = Polygon(static_cast<int>(silo.rim.size()), kRadius);
    GameObject& tower =
        AddGround(set, Polygon(static_cast<int>(rim.size()), kRadius + 0.5f), kSiloHeight, {silo.top});
    AddBackdrop(tower, Walls(silo));
    AddFlooring(tower, Roof(silo, rim));
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 from = rim[i];
        const Vec2 to = rim[(i + 1) % rim.size()];
        AddBarrier(tower, {from.x, 0, from.y}, {to.x, 0, to.y}, silo.rim.substr(i, 1),
                   [&](float length, int) { return Hoop(length, silo.band); });
    }
}

// From the first silo to the second the way is 21.7 long. The pad stands 5.6 along it and the
// target lies 2 short of the far middle, which leaves a flight of about 14.1.
void AddRoundTrip(Scene& scene) {
    GameObject& routes = scene.Create("Routes");
    for (std::size_t i = 0; i < kSilos.size(); ++i) {
        const Vec3 here = kSilos[i].top;
        const Vec3 next = kSilos[(i + 1) % kSilos.size()].top;
        const Vec3 way = Normalized(next - here);
        JumpSpring& pad =
            AddJumpPad(routes, {.position = here + way * kPadFromMiddle, .target = next - way * 2.f});
        // Ties the pad to the volume of the roof it stands on, not of the roof it leads to.
        AddPlatformVolume(routes, static_cast<int>(i), here, kRadius).Spring = pad.Owner();
    }
}

}  // namespace

void BuildSilo(Scene& scene) {
    Arena arena(scene, {.size = {28, 30},
                        .sky = kHarvest,
                        .timeScore = 350,
                        .navigation = false,
                        .view = {.height = 19, .distance = 20, .halfWidth = 18, .turn = 14}});
    for (const Silo& silo : kSilos) AddSilo(arena.Set(), silo);
    AddRoundTrip(scene);
    AddFarmstead(arena);
    arena.director.SpecialActions = true;

    // The arena has navigation switched off, so all the bots here are given this steering.
    const BotOptions physical{.steering = BotSteering::Physical};
    arena.AddPlayer({0, 0, -4}).Add<BalloonIndex>();
    arena.AddBot<AiSpecialSilo, BalloonIndex>({4, 0, 3.5f}, physical);
    arena.AddBot<AiSpecialSilo, BalloonIndex>(kSilos[1].top + Vec3(-2, 0, 2), physical);
    arena.AddBot<AiSpecialSilo, BalloonIndex>(kSilos[2].top + Vec3(2, 0, 4), physical);
}

}  // namespace dustup
