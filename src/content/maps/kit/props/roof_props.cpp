/*
 * Models rooftop furniture out of simple shapes, each function returning one finished model. Flat
 * details sit a few hundredths above what they cover, since surfaces at the same height would
 * flicker; keep those steps when moving parts.
 */
#include "content/maps/kit/props/roof_props.h"

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {

using namespace map_palette;

Model FanUnit() {
    const Detail detail(0.85f);
    Model fan = Torus(0.98f, 0.13f).Matte(kTeal).At(0, 0.06f, 0);
    fan += Disc(0.92f).Decal(kNavy).At(0, 0.03f, 0);
    // Five blades of 40 degrees, one every 72, leave gaps of 32 through which the navy disc shows.
    fan += Ring(0.12f, 0.76f, 0, 40).Decal(kSteel).Around(5).At(0, 0.07f, 0);
    fan += Ball(0.19f).Glossy(kGold).At(0, 0.1f, 0);

    const Model louvres =
        Box({1.7f, 0.11f, 0.06f}, 0).Decal(0x7480BC).Row(3, {0, 0.27f, 0}).At(0, 0.66f, -1.3f);
    // The fan is built about y = 0 and lifted onto the box's top at 1.35. The louvres sit at z =
    // -1.3, on the face of the box, and are repeated on its four sides.
    return Box({2.6f, 1.35f, 2.6f}, 0.2f).Standing().Matte(0xE6ECFA) + fan.At(0, 1.35f, 0) +
           louvres.Around(4);
}

Model Skylight() {
    const Model glint = Plate(0.2f, 0.8f).Decal(0xD2F0FF).Turned(0, 30).At(-0.2f, 0.11f, 0);
    const Model pane = Box({1.4f, 0.18f, 1.1f}, 0.08f).Glossy(kGlass).Outlined(0.5f) + glint;
    // Panes of 1.4 by 1.1 at steps of 1.58 and 1.28 leave bars of 0.18 both ways, and an even
    // margin of 0.235 to the cream frame.
    return Box({3.6f, 0.55f, 3}, 0.12f).Standing().Matte(kTeal) +
           Box({3.45f, 0.28f, 2.85f}, 0.12f).Matte(kCream).At(0, 0.6f, 0) +
           pane.Row(2, {1.58f, 0, 0}).Row(2, {0, 0, 1.28f}).At(0, 0.72f, 0);
}

Model VentPipes() {
    const auto vent = [](float height, float radius, Pigment color) {
        const Vec3 mouth(0, height, -2.2f * radius);
        const Model rim = Cylinder(1.3f * radius, 1.4f * radius).Matte(kCream) +
                          Disc(0.95f * radius).Decal(kNavy).At(0, 0.72f * radius, 0);
        // The rim is modelled upright and turned to face -z. Its sizes all scale with `radius`, so
        // it covers the pipe's end at any width.
        return Pipe({kZero, {0, height, 0}, mouth}, radius).Matte(color) +
               rim.Turned(-90).At(mouth - Vec3(0, 0, 0.4f * radius));
    };
    return Box({2.2f, 0.3f, 1.5f}).Standing().Matte(0xE6ECFA) + vent(1.9f, 0.36f, kTeal).At(-0.5f, 0, 0.2f) +
           vent(1.2f, 0.28f, kSteel).At(0.55f, 0, 0.1f);
}

Model Planter() {
    const Model blossom = Ball(0.13f, 6).Decal(0xFF9DB5);
    // The blossoms are about 0.6 from the centre of a ball of 0.62, so they are half sunk into its
    // -z side.
    const Model bush =
        Ball(0.62f).Matte(kLeaf) + blossom.AtEach({{-0.25f, 0.45f, -0.32f}, {0.35f, 0.2f, -0.45f}});
    return Box({3.2f, 0.9f, 1.2f}, 0.14f).Standing().Matte(0xFFB59A) +
           bush.Row(2, {1.9f, 0, 0}).At(0, 1.15f, 0) + bush.Scaled(1.2f).Turned(0, 30).At(0, 1.25f, 0);
}

}  // namespace dustup
