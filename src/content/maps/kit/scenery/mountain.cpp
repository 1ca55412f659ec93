/*
 * Turns two profiles into a slope and a snow cap, then bends both with one warp that presses
 * ridges into them. The profiles share a point at the snow line, and warping them together keeps
 * that seam closed.
 */
#include "content/maps/kit/scenery/mountain.h"

#include <cmath>

namespace dustup {

Model Mountain(float radius, float height, const MountainColors& colors) {
    constexpr float kSnowLine = 0.66f;
    const auto ridged = [height](Vec3 point) {
        const float ridge = std::cos(5 * std::atan2(point.x, point.z));
        // The sag is nothing at the foot and at the peak, so both keep their height. At the snow
        // line it lowers a ridge by about 0.07 of the height and lifts a gully as much, which
        // makes the snow's edge ragged.
        const float sag = 0.16f * ridge * Square(point.y / height) * (height - point.y);
        return point + Flat(point) * (0.16f * ridge) - kUp * (3 * sag);
    };
    const Contour slope = {{radius, 0}, {0.6f * radius, 0.33f * height}, {0.3f * radius, kSnowLine * height}};
    const Contour cap = {slope.back(), {0.06f * radius, 0.96f * height}, {0, height}};
    return (Lathe(slope, 0, 20).Graded(colors.foot, colors.rock) + Lathe(cap, 0, 20).Decal(colors.snow))
        .Warped(ridged);
}

}  // namespace dustup
