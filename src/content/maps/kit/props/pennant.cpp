/*
 * Builds a pole with a knob as a prop, and a cloth that casts no shadow and rocks by `IdleMotion`.
 */
#include "content/maps/kit/props/pennant.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/scene/scene.h"

namespace dustup {

void AddPennant(GameObject& parent, Vec3 foot, float height, Pigment color, float length) {
    using namespace map_palette;
    const Model knob = Ball(0.17f, 6).Glossy(kGold).At(0, height + 0.1f, 0);
    AddProp(parent, Cylinder(0.08f, height, 0, 6).Standing().Matte(kCream) + knob, {foot});

    // The outline is 1 long and 0.5 high with the pole at x = 0, so scaling by `length` keeps that
    // edge on the pole.
    const Contour swallowtail = {{0, -0.5f}, {1, -0.46f}, {0.72f, -0.25f}, {1, -0.04f}, {0, 0}};
    const Model cloth = Extrude(swallowtail, 0.04f).Matte(color).Banded(kCream, 0.14f, 0.28f, kRight);
    GameObject& flag = AddFlooring(parent.OwningScene().Create("Pennant"), cloth.Scaled(length),
                                   {foot + kUp * (height - 0.1f)});

    // Neighbours fall out of step.
    const float period = 0.9f + Wrap(foot.x * 0.37f + foot.z * 0.21f, 0.5f);
    // The period lies between 0.9 and 1.4 seconds and depends on the foot alone: at x = 10, z = 0
    // it is 0.9 + Wrap(3.7, 0.5) = 1.1.
    flag.Add<IdleMotion>(IdleMotion::Plan{.rock = {7, 20, 3}, .period = period});
}

}  // namespace dustup
