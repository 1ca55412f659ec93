#include "content/maps/kit/props/cargo.h"

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {

Model CargoContainer(Pigment color, Vec3 size) {
    Model container =
        Box(size - 0.12f, 0.06f).Matte(color).Patterned(Pattern::Bars, color.Darker(0.14f), 0.6f);
    const Model frame = Box({size.x, size.y, 0.35f}, 0.08f).Matte(color.Lighter(0.15f));
    container += frame.Row(2, {0, 0, size.z - 0.35f});
    const Model bolts = Box({0.1f, size.y - 0.5f, 0.1f}, 0).Decal(map_palette::kCream).Row(2, {0.6f, 0, 0});
    const Model seam = Box({0.07f, size.y - 0.3f, 0.04f}, 0).Decal(color.Darker(0.45f));
    return (container + (bolts + seam).At(0, 0, -size.z / 2)).Standing();
}

Model CargoCrate(float size) {
    const Pigment wood = 0xF2B56B;
    const Model boards =
        Box(Vec3(size - 0.15f), 0.05f).Matte(wood).Patterned(Pattern::Bands, wood.Darker(0.1f), size / 2);
    const Model batten = Box({0.16f * size, size, size}, 0.05f).Matte(wood.Darker(0.2f));
    return (boards + batten.Row(2, {0.84f * size, 0, 0})).Standing();
}

Model OilDrum(Pigment color, Pigment band) {
    const Model drum =
        Cylinder(0.75f, 1.9f, 0.1f, 12).Standing().Glossy(color, 0.5f).Banded(band, 0.65f, 1.25f);
    return drum + Disc(0.58f).Decal(color.Darker(0.2f)).At(0, 1.92f, 0);
}

}  // namespace dustup
