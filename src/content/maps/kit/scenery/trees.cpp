/*
 * Builds trees from a handful of coarse solids, with all sizes taken as shares of the height, so
 * that a tree keeps its proportions at any size.
 */
#include "content/maps/kit/scenery/trees.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {

Model FarTree(float height) {
    const float crown = 0.36f * height;
    // The trunk ends at half the height, inside the crown, which reaches down to 0.28 of it.
    return Cylinder(0.06f * height, height / 2, 0, 4).Standing().Decal(0xC08A70) +
           Ball(crown, 8).Decal(map_palette::kLeaf).At(0, height - crown, 0);
}

Model Fir(float height, Pigment needles) {
    // The tiers are laid out for a tree 1 tall and scaled at the end. The top one starts at 0.62
    // and adds 0.375, which makes 0.995.
    const Model tier = Lathe({{0.27f, 0}, {0, 0.5f}}, 0, 6);
    const Model bottom = tier.Decal(needles).At(0, 0.08f, 0);
    const Model middle = tier.Scaled(0.8f).Decal(needles.Lighter(0.08f)).At(0, 0.36f, 0);
    const Model top = tier.Scaled(0.58f, 0.75f, 0.58f).Decal(needles.Lighter(0.16f)).At(0, 0.62f, 0);
    return (bottom + middle + top).Scaled(height);
}

Model SnowyFir(float height) {
    const Model tier = Cone(0.32f * height, 0.6f * height, 0, 8)
                           .Decal(0x2FA596)
                           .Banded(map_palette::kSnow, 0.3f * height, height);
    // The upper tier is a copy of the banded one, so its snow shrinks and rises with it.
    return tier + tier.Scaled(0.72f).At(0, 0.42f * height, 0);
}

}  // namespace dustup
