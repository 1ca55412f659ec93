/*
 * Builds an engine that lies on the floor with its mouth towards -z. The cowling and the fan are
 * modelled upright about y and then tipped by -90 degrees, so what was depth below the lip becomes
 * distance along +z. The open throat, the solid body and the trigger in the mouth are sized from
 * the same constants, and the caller gets the trigger and both effects to connect to a kill zone.
 */
#include "content/maps/kit/set_pieces/turbofan.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kAxisHeight = 0.92f;  ///< In radii, as is the next.
constexpr float kBore = 0.8f;
constexpr float kThroat = 0.9f;   ///< From the lip to the glow behind the fan.
constexpr float kSuction = 0.9f;  ///< How far in front of the lip it swallows.
constexpr float kWarningDepth = 2.6f;

/// These two point up, with the lip at y = 0.
Model Cowling(const TurbofanPlan& plan) {
    const float r = plan.radius;
    const float tail = -plan.length;
    // This contour ends at (r, -0.7), where the next one starts, so the two shells meet without a
    // gap.
    const Contour outside = {
        {0.5f * r, tail}, {0.86f * r, 0.72f * tail}, {1.04f * r, 0.36f * tail}, {r, -0.7f}};
    const Contour lip = {
        {r, -0.7f}, {0.97f * r, -0.2f}, {0.89f * r, 0}, {kBore * r, -0.2f}, {kBore * r, -kThroat}};
    Model cowling = Lathe(outside, 0, plan.sides).Glossy(plan.cowling).Banded(kCream, -1.5f, -1.15f);
    cowling += Lathe(lip, 0, plan.sides).Glossy(kGold).Gored(kCoral, 8);
    cowling += Cylinder(0.54f * r, 1, 0.1f, plan.sides).Matte(kNavy).At(0, tail, 0);
    return cowling + Disc(kBore * r).Glowing(0xFF7A2E).At(0, 0.05f - kThroat, 0);
}

Model Fan(float radius) {
    const Contour blade = {{-0.05f, 0.1f}, {0.07f, 0.1f}, {0.2f, 0.55f},
                           {0.42f, 0.9f},  {0.02f, 1},    {-0.1f, 0.55f}};
    const Model spinner = Cone(0.3f * radius, 0.5f * radius, 0, 12).Glossy(kCream).Gored(kCoral, 4);
    return Patch(blade).Decal(0x2F2A5E).Scaled(radius).Around(9) + spinner;
}

}  // namespace

Turbofan AddTurbofan(GameObject& parent, const TurbofanPlan& plan) {
    const Vec3 axis = kUp * (kAxisHeight * plan.radius);
    const float width = 2 * plan.radius;
    GameObject& engine = AddPiece(parent, "Engine", {plan.position});

    const Model warning = Plate(width, kWarningDepth).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.3f);
    // The stripes run from z = -2 to 0.6, so their inner end is tucked under the cowling.
    AddFlooring(engine, warning, {{0, 0.06f, 0.6f - kWarningDepth / 2}});
    // The solid starts only behind the throat, so that a body can enter the mouth. With the
    // default plan it spans z = 0.9 to 8.
    const Vec3 solid{0.9f * width, 0.9f * width, plan.length - kThroat};
    AddSolid(engine, Cowling(plan).Turned(-90).At(axis), {},
             Bounds::Around({0, solid.y / 2, kThroat + solid.z / 2}, solid));

    // The fan is 0.65 deep, 0.2 in front of the glow.
    GameObject& fan = AddFlooring(engine, Fan(kBore * plan.radius), {axis + kForward * (kThroat - 0.25f)});
    fan.SetLocalRotation(Euler(-90, 0, 0));
    fan.Add<IdleMotion>(IdleMotion::Plan{.spin = 700});

    GameObject& mouth = AddPiece(engine, "Mouth", {axis});
    // It is centred on the lip and reaches 0.9 either way. The inner half ends where the solid
    // begins, so `kSuction` should not fall below `kThroat`.
    mouth.Add<BoxCollider>(Vec3(0.6f * width, width, 2 * kSuction)).isTrigger = true;

    ParticleEffect& exhaust =
        AddExhaustEffect(AddPiece(engine, "Nozzle", {axis + kForward * plan.length}), 0.55f * plan.radius);
    exhaust.playOnAwake = true;
    exhaust.UseUnscaledTime();
    return {mouth, exhaust, AddExplosionEffect(engine, 3)};
}

}  // namespace dustup
