/*
 * Makes a sea from a flat patterned surface with a kill volume below it, both centred under the
 * parent.
 */
#include "content/maps/kit/water.h"

#include "game/levels/kill_zones/death_trigger.h"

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

    // The box spans 0.5 to 20.5 below the surface, so a body that merely touches the water is not
    // yet inside.
    const Vec3 center(0, -kWadingDepth - kDepth / 2, 0);
    AddKillVolume(water, Bounds::Around(center, {plan.size.x, kDepth, plan.size.y})).Add<DeathTrigger>();
    return water;
}

}  // namespace dustup
