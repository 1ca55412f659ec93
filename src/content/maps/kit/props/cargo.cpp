/*
 * Models freight from boxes, plates and a cylinder. The container and the crate are built about
 * their centre and set on the ground by a last `Standing()`, so new parts belong before that call.
 */
#include "content/maps/kit/props/cargo.h"

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {

Model CargoContainer(Pigment color, Vec3 size) {
    const Pigment lid = color.Lighter(0.5f);
    Model container = Box(size - Vec3(0.2f, 0.06f, 0.2f), 0.1f)
                          .Matte(color)
                          .Patterned(Pattern::Bars, color.Darker(0.12f), 1);
    container += Plate(size.x - 0.7f, size.z - 0.7f)
                     .Decal(lid)
                     .Patterned(Pattern::Bands, lid.Darker(0.07f), 1.3f)
                     .At(0, size.y / 2, 0);

    // With the default width of 3 this is 1.3, so a beam 0.4 wide ends at 1.5, flush with `size`.
    // The body ends at 1.4, which leaves the beams 0.1 proud.
    const Vec3 corner = size / 2.f - 0.2f;
    const Model edges = Box({0.4f, 0.4f, size.z}).At(corner.x, corner.y, 0).Mirrored().Mirrored(kUp) +
                        Box({size.x, 0.4f, 0.4f}).At(0, corner.y, corner.z).Mirrored(kForward).Mirrored(kUp);
    container += edges.Matte(color);

    // The locking bars stand 0.05 proud of the doors, which are flush with the end.
    Model door = Box({corner.x - 0.15f, size.y - 0.8f, 0.1f}, 0).Decal(color).At(corner.x / 2, 0, 0.05f);
    door += Box({0.12f, size.y - 0.5f, 0.1f}, 0)
                .Decal(map_palette::kCream)
                .At(corner.x / 2, 0, 0)
                .Row(2, {1, 0, 0});
    // At the default size one leaf spans x from 0.075 to 1.225, and its mirror image leaves a gap
    // of 0.15 between them.
    return (container + door.Mirrored().At(0, 0, -size.z / 2)).Standing();
}

Model CargoCrate(float size) {
    const Pigment wood = 0xF2B56B;
    const Model boards =
        Box(Vec3(size - 0.15f), 0.05f).Matte(wood).Patterned(Pattern::Bands, wood.Darker(0.1f), size / 2);
    // For a size of 2 the battens are 0.32 wide and centred on x = -0.84 and 0.84, so their outer
    // faces meet the full size at 1.
    const Model batten = Box({0.16f * size, size, size}, 0.05f).Matte(wood.Darker(0.2f));
    return (boards + batten.Row(2, {0.84f * size, 0, 0})).Standing();
}

Model OilDrum(Pigment color, Pigment band) {
    const Model drum =
        Cylinder(0.75f, 1.9f, 0.1f, 12).Standing().Glossy(color, 0.5f).Banded(band, 0.65f, 1.25f);
    // The disc lies 0.02 above the drum's top, as faces in one plane would flicker.
    return drum + Disc(0.58f).Decal(color.Darker(0.2f)).At(0, 1.92f, 0);
}

}  // namespace dustup
