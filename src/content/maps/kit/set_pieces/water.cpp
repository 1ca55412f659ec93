/*
 * Makes a sea from a flat patterned surface and two invisible volumes below it. The splash trigger
 * starts at the surface and the kill volume half a unit lower, so a sinking body meets the splash
 * first.
 */
#include "content/maps/kit/set_pieces/water.h"

#include "content/effects/hazard_effects.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/kill_zones/death_trigger.h"
#include "game/levels/mechanisms/acid.h"

namespace dustup {
namespace {

constexpr Vec3 kRippleSize{26, 1, 19};
constexpr float kWadingDepth = 0.5f;
constexpr float kDepth = 20;

}  // namespace

GameObject& AddWater(GameObject& parent, const WaterPlan& plan) {
    const Model surface = Plate(plan.size.x, plan.size.y)
                              .Decal(plan.color)
                              .Patterned(Pattern::Waves, plan.ripples, kRippleSize);
    GameObject& water = AddBackdrop(parent, surface, {{0, plan.height, 0}});

    // The kill box spans 0.5 to 20.5 below the surface. Its centre is relative to `water`, so it
    // follows `plan.height`.
    const Vec3 center(0, -kWadingDepth - kDepth / 2, 0);
    AddKillVolume(water, Bounds::Around(center, {plan.size.x, kDepth, plan.size.y})).Add<DeathTrigger>();
    AddSplashes(water, plan.size, plan.color);
    return water;
}

GameObject& AddSplashes(GameObject& surface, Vec2 size, Color liquid) {
    GameObject& volume = AddPiece(surface, "Splashes");
    // Shifted down by half its depth, so that its top is level with the surface.
    volume.Add<BoxCollider>(Vec3(size.x, kDepth, size.y), kDown * (kDepth / 2)).isTrigger = true;
    volume.Add<AcidWaterPlane>().vfx = AddSplashEffect(volume, liquid);
    return volume;
}

}  // namespace dustup
