/*
 * Builds a hovering helicopter around the middle of its rotor, which is the origin of the root
 * object. The root carries the kill trigger and the HelicopterBlade, and stays where it is put.
 * The visible body bobs beneath it, and both rotors hang from the body, so they follow its sway
 * while they spin. The body is modelled in units of its own, then moved and scaled to fit the hub.
 */
#include "content/maps/hospital/helicopter.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/levels/kill_zones/kill_zone.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kBodyScale = 1.35f;
constexpr Vec3 kHubOnBody{0, 2, -0.2f};
constexpr Vec3 kTailHubOnBody{0.28f, 1.05f, -3.75f};
/// Above and below the blades, so that a body skidding off the roof is caught.
constexpr float kRotorReach = 1.6f;

constexpr IdleMotion::Plan kHover{.bob = {0, 0.22f, 0}, .rock = {2, 2, 2.5f}, .period = 3.4f};
constexpr IdleMotion::Plan kWhirl{.spin = 760};  // Fast enough to menace, slow enough not to strobe.

// Turns a place on the unscaled body into one relative to the hub. The tail hub comes out at about
// (0.38, -1.28, -4.79). It must match what Body() does to its mesh, or the tail rotor leaves the
// fin.
Vec3 FromHub(Vec3 onBody) { return (onBody - kHubOnBody) * kBodyScale; }

Model Cabin() {
    Model cabin = Ball({1.3f, 1.25f, 1.85f}).Glossy(kCream).Banded(kCoral, -2, -0.3f);
    cabin += Ball({1.1f, 0.9f, 1.1f}).Glossy(0x4DB8F5).At(0, 0.36f, 0.98f);
    cabin += Box({1.1f, 0.7f, 1.7f}, 0.32f).Glossy(kCoral).At(0, 1.2f, -0.35f);
    cabin += Ball(0.17f).Glowing(kGold).At(0, -0.5f, 1.68f);
    return cabin + CrossBadge().Scaled(0.5f).Turned(8, -80).At(1.24f, 0.22f, -0.42f).Mirrored();
}

Model Tail() {
    Model tail = Tube({{0, 0.2f, -1.2f}, {0, 0.45f, -2.6f}, {0, 0.8f, -3.7f}}, 0.62f, 0.2f).Glossy(kCoral);
    const Contour fin = {{-0.35f, -0.4f}, {0.3f, -0.4f}, {0.75f, 0.85f}, {0.3f, 0.9f}};
    tail += Extrude(fin, 0.18f).Glossy(kCream).Turned(0, 90).At(0, 1.05f, -3.6f);
    return tail + Box({1.6f, 0.12f, 0.5f}).Glossy(kCream).At(0, 0.62f, -3);
}

Model Skids() {
    const Model runner = Pipe({{1.05f, -1.6f, -1.3f}, {1.05f, -1.6f, 1.3f}, {1.05f, -1.3f, 1.75f}}, 0.11f);
    const Model struts = Capsule({0.7f, -0.9f, 0}, {1.05f, -1.6f, 0}, 0.08f).Row(2, {0, 0, 1.4f});
    return (runner + struts).Glossy(kNavy).Mirrored();
}

Model Body() {
    const Model mast = Capsule({0, 1.4f, kHubOnBody.z}, kHubOnBody, 0.13f).Matte(kNavy);
    // The hub goes to the origin before scaling. The other way round, the mast's top would end up
    // 0.7 too high.
    return (Cabin() + Tail() + Skids() + mast).At(-kHubOnBody).Scaled(kBodyScale);
}

Model Blades(float radius, float width) {
    // Runs from 0.2 to exactly `radius`, so the main rotor's tips end where the trigger does.
    const Model blade = Box({width, 0.12f, radius - 0.2f}, 0.05f).Matte(kNavy).At(0, 0, radius / 2 + 0.1f);
    const Model tipped = blade.Banded(kGold, 0.72f * radius, 0.8f * radius, kForward)
                             .Banded(kGold, 0.87f * radius, 2 * radius, kForward);
    return tipped.Around(3) + Ball(Vec3(1, 0.65f, 1) * width).Glossy(kGold);
}

/// Fading wakes behind the blades, and a rim that shows how far they reach.
Model RotorBlur() {
    // A quarter of the rim, which Around(3) repeats with gaps of 30 degrees. The wakes overlap at
    // the blade, three layers deep, and thin to one layer past 44 degrees.
    Model blur = Ring(kRotorRadius - 0.16f, kRotorRadius, -90, 0).Decal(0xFFFFFF).Faded(0.8f);
    for (const float wake : {22.f, 44.f, 70.f})
        blur += Ring(0.7f, kRotorRadius, -wake, 0).Decal(0xFFFFFF).Faded(0.15f);
    return blur.Around(3);
}

}  // namespace

Model CrossBadge() {
    // Centred on the front face of the disc, so half of its 0.12 stands proud.
    const Model bar = Box({1.3f, 0.44f, 0.12f}, 0.05f).Glowing(kCream, 0.6f).Outlined(0).At(0, 0, -0.08f);
    return Cylinder(1, 0.16f).Matte(kTeal).Turned(90) + bar + bar.Turned(0, 0, 90);
}

void AddHelicopter(Scene& scene, Spot hub) {
    GameObject& helicopter = scene.Create("Helicopter", hub.position, Euler(0, hub.yaw, 0));
    // On the root and not on the body, so the deadly zone does not bob with the model.
    helicopter.Add<CylinderCollider>(kRotorRadius, 2 * kRotorReach).isTrigger = true;
    auto& blade = helicopter.Add<HelicopterBlade>();
    blade.myCrushVfx = AddCrushEffect(helicopter);
    blade.vfxDir = Normalized({0, 1, -0.4f});

    GameObject& body = AddProp(helicopter, Body());
    body.Add<IdleMotion>(kHover);

    GameObject& rotor = AddProp(body, Blades(kRotorRadius, 0.55f));
    rotor.Add<IdleMotion>(kWhirl);
    AddVeil(rotor, RotorBlur());

    GameObject& tailRotor = AddProp(body, Blades(1.1f, 0.22f), {FromHub(kTailHubOnBody)});
    // Lays the spin axis along x. A Spot gives only a yaw, so the tilt is set here.
    tailRotor.SetLocalRotation(Euler(0, 0, -90));
    tailRotor.Add<IdleMotion>(kWhirl);
}

}  // namespace dustup
