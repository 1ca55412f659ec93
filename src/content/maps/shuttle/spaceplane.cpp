/*
 * Builds the spaceplane that serves as the deck, out of visible models and separate colliders.
 * Wings gives one outline with a margin, and AddHull, the floor layers and the bot boundary use it
 * with different margins, so a change to its points moves them together. Models are made round
 * their own origin and placed by the Add functions. AddSpaceplane puts these together, with kBow
 * and kStern fixing where the nose and the engines join.
 */
#include "content/maps/shuttle/spaceplane.h"

#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kHull = Hex(0xF2F0FF);
constexpr float kStern = -9;
constexpr float kBow = 9.5f;
constexpr float kBayWidth = 8.4f;
constexpr float kHullDepth = 1.6f;

// The margin moves all the points sideways, but just the first and last along z. With 1.6 the
// stern corner goes from (11, -9) to (12.6, -10.6), and the next one from (11.6, -5) to (13.2,
// -5).
Contour Wings(float margin) {
    return Symmetric({{11 + margin, kStern - margin},
                      {11.6f + margin, -5},
                      {9.6f + margin, 2.5f},
                      {4.6f + margin, kBow + margin}});
}

/// Calm lavender tiles round a teal pad, like a landing spot that anyone could find from orbit.
Model CargoBay() {
    constexpr Color kTiles = Hex(0xABAEEA);
    constexpr float kPadRadius = 3.3f;
    Model bay = Patch(Rectangle({kBayWidth + 0.6f, 17.2f}, 1.6f)).Decal(kNavy).At(0, 0.02f, 0);
    // The tiles are a quarter of the bay's width, 2.1, so four of them fit across it.
    bay += Patch(Rectangle({kBayWidth, 16.6f}, 1.42f))
               .Decal(kTiles)
               .Patterned(Pattern::Tiles, Pigment(kTiles).Darker(0.08f), kBayWidth / 4)
               .At(0, 0.04f, 0);
    Model pad = Disc(kPadRadius).Decal(kTeal) + Ring(kPadRadius, kPadRadius + 0.3f).Decal(kGold);
    pad += Ring(kPadRadius - 0.75f, kPadRadius - 0.45f).Decal(Pigment(kTeal).Lighter(0.35f)).At(0, 0.01f, 0);
    pad += Patch(Star(4, 1.9f, 0.6f)).Decal(kCream).At(0, 0.02f, 0);
    bay += pad.At(0, 0.06f, -0.6f);
    const Model lamps = Disc(0.16f).Glowing(0xB8FFF2).Row(7, {0, 0, 2});
    return bay + lamps.At(kBayWidth / 2 - 0.45f, 0.06f, 0).Mirrored();
}

Model WingPaint() {
    // The paint keeps to x = 4.6 and beyond because the bay's navy border reaches 4.5.
    Model paint = Patch({{9.3f, kStern},
                         {10.2f, kStern},
                         {10.7f, -5.1f},
                         {8.8f, 2.1f},
                         {4.6f, 8},
                         {4.6f, 6.6f},
                         {8, 1.8f},
                         {9.8f, -5.2f}})
                      .Decal(kTeal);
    paint += (Disc(1.3f).Decal(kCoral) + Patch(Star(4, 1.1f, 0.36f)).Decal(kCream).At(0, 0.02f, 0))
                 .At(6.9f, 0, -3);
    paint += Plate(1.9f, 1.5f).Decal(0xB4B6E6).Row(2, {2.1f, 0, 0}).At(7, 0, kStern + 0.95f);
    return paint.At(0, 0.02f, 0).Mirrored();
}

/// A robot at the controls, who has turned round to watch.
Model Pilot() {
    // The visor's front is at z = -0.6 - 0.15 = -0.75, so the eyes, centred on -0.76, show through
    // it.
    const Model eyes =
        Ball({0.16f, 0.24f, 0.08f}).Glowing(0x7DFFE0).Outlined(0).At(0.32f, 0, -0.76f).Mirrored();
    Model head = Box({1.8f, 1.4f, 1.4f}, 0.5f).Glossy(kGold) + eyes;
    head += Box({1.35f, 0.85f, 0.3f}, 0.14f).Glossy(kNavy).Outlined(0).At(0, 0, -0.6f);
    return head + Ball(0.18f).Glowing(kCoral).At(0, 0.9f, 0);
}

Model Nose() {
    constexpr float kRadius = 4.7f;
    const Contour profile = Spline({{kRadius, 0}, {4.4f, 3.5f}, {3.1f, 7.5f}, {1.3f, 10.2f}, {0, 10.8f}});
    Model nose = Lathe(profile, 0, 24).Glossy(kHull, 0.4f).Banded(kCoral, 7.4f, 12).Banded(kTeal, 0.5f, 1.3f);
    nose += Cylinder(kRadius + 0.12f, 0.5f, 0.15f, 24).Matte(kSteel);
    // The turn tips the nose from +y to +z. Flattening it afterwards lowers its height; done
    // before the turn, it would shorten its length.
    Model bow = nose.Turned(90).Scaled(1, 0.6f, 1).At(0, -0.5f, 0);

    Model airlock = Cylinder(1, 0.3f).Matte(kGold) + Cylinder(0.55f, 0.4f).Glossy(kGlass);
    bow += airlock.Turned(90).At(0, 1.05f, -0.3f);
    bow += Box({1.1f, 0.6f, 0.2f}).Glowing(0x7DFFE0, 0.6f).At(2.2f, 0.8f, -0.3f).Mirrored();
    return bow + Torus(1.9f, 0.22f).Matte(kNavy).At(0, 2.1f, 3.4f) +
           Cylinder(1.9f, 1).Matte(kSteel).At(0, 1.6f, 3.4f);
}

Model Fin() {
    const Contour outline = {{-2.2f, 0}, {2, 0}, {-1.4f, 3.6f}, {-2.9f, 3.6f}};
    // The first turn makes the fin sweep back towards the stern, and the second leans it outwards.
    // The bands are painted before that, so they follow the fin's own height.
    return Extrude(outline, 0.45f).Matte(kHull).Banded(kCoral, 2.2f, 4).Turned(0, -90).Turned(0, 0, -18);
}

/// Its mouth is at the origin and faces -z.
Model Engine(float radius) {
    const Contour bell = {{0, 0.5f}, {0.85f, 0.15f}, {0.9f, 0}, {1, 0}, {0.85f, 0.8f}, {0.5f, 1.35f}};
    Model engine = Lathe(bell, 0, 16).Glossy(kNavy).Banded(0xFF8A1E, -1, 0.22f);
    engine += Cylinder(0.8f, 1.1f, 0.2f, 16).Matte(kSteel).Banded(kCoral, -0.2f, 0.15f).At(0, 1.8f, 0);
    return engine.Scaled(radius).Turned(90);
}

void AddEngines(GameObject& set) {
    for (const float x : {-3.1f, 0.f, 3.1f}) {
        const float radius = x == 0 ? 1.6f : 1.35f;
        // An engine reaches 2.35 radii forward from its mouth, so setting the mouth back by 2.2
        // radii brings the front ends of both sizes to nearly one line: z = -9.56 for the large
        // one and -9.6 for the small ones.
        const Spot mouth{{x, -0.9f, kStern - 0.8f - 2.2f * radius}};
        AddProp(set, Engine(radius), mouth);

        ParticleEffect& exhaust = AddExhaustEffect(AddPiece(set, "Nozzle", {mouth.position, 180}), radius);
        exhaust.playOnAwake = true;
        // The flames go on at their own pace when game time is slowed or stopped.
        exhaust.UseUnscaledTime();
    }
    // Covers z from -22 to -13, so it starts 4 behind the edge of the deck and leaves the sloping
    // rim free.
    AddKillVolume(set, Bounds::Around({0, 0, kStern - 8.5f}, {9, 8, 9}));
    AddFlooring(set, Plate(kBayWidth, 0.9f).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.1f),
                {{0, 0.08f, kStern + 0.3f}});
}

/// Its rim slopes, so that a fighter who dangles beside it can walk back up.
void AddHull(GameObject& set) {
    // The lower corners lie 1.6 further out and 0.7 * 1.6 = 1.12 further down, a slope of about 35
    // degrees. The collider is convex, so the outline has to stay convex too: a dent in Wings
    // would be bridged by an unseen floor.
    std::vector<Vec3> corners;
    for (const Vec2& corner : Wings(0)) corners.emplace_back(corner.x, 0, corner.y);
    for (const Vec2& corner : Wings(kHullDepth)) corners.emplace_back(corner.x, -0.7f * kHullDepth, corner.y);
    GameObject& hull = AddPiece(set, "Hull");
    hull.SetLayer(kGroundLayer);
    hull.Add<ConvexCollider>(corners);

    // Clear of the rim, or it would shut out a bot that gets up there.
    AddBotBoundary(set, Wings(kHullDepth + 0.6f));

    // No rope can haul a fighter out from under the wings.
    GameObject& underside = AddGround(set, Wings(0.6f), 8, {{0, -4, 0}});
    // AddGround has made a solid block, and these two steps turn it into a trigger on the death
    // layer that bodies can enter.
    underside.SetLayer(kDeathLayer);
    underside.Require<ConvexCollider>().isTrigger = true;
}

void AddCockpit(GameObject& set) {
    AddSolid(set, Nose(), {{0, 0, kBow}}, Bounds::Around({0, 0.5f, 4}, {8.4f, 4, 8.6f}));
    // Has to match the ring and the seat base in Nose, which are at z = 3.4 from kBow.
    const Vec3 seat{0, 2.1f, kBow + 3.4f};
    AddVeil(set, Dome({1.85f, 2.2f, 1.85f}).Decal(0xA8E6FF).Faded(0.22f), {seat});
    AddProp(set.OwningScene().Create("Pilot"), Pilot(), {seat + kUp * 0.85f})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.08f, 0}, .rock = {0, 28, 5}, .period = 4});
}

}  // namespace

void AddSpaceplane(GameObject& set) {
    AddHull(set);
    // Reaches 0.9 beyond the deck's paint and lies 0.03 lower, so it shows as a coral border
    // without flickering through.
    AddFlooring(set, Slab(Wings(0.9f), kHullDepth, 0.75f).Matte(kCoral), {{0, -0.03f, 0}});
    AddFlooring(set, Patch(Wings(0)).Decal(0xDDDDF7).Patterned(Pattern::Bricks, 0xCBCBEE, {3, 1, 2}) +
                         CargoBay() + WingPaint());
    AddProp(set, Fin().At(11.1f, -0.2f, -6.6f).Mirrored());
    AddCockpit(set);
    AddEngines(set);
}

}  // namespace dustup
