/*
 * Models court markings, nets and floodlights. Markings lie flat with their lines centred on the
 * given measures, so a box is `kChalkWidth` larger outside. Both nets are made of two crossing
 * sets of `Cords`.
 */
#include "content/maps/kit/props/sports.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

constexpr float kCordWidth = 0.06f;

/// Upright cords, side by side over `span`.
Model Cords(float span, float length, float spacing) {
    // Rounded to whole gaps, so that cords fall on both edges: a span of 5 at 0.7 gives 7 gaps of
    // 0.714 and 8 cords. At least one gap, or a narrow span would divide by zero.
    const int gaps = std::max(1, static_cast<int>(std::round(span / spacing)));
    return Plate(kCordWidth, length).Turned(-90).Row(gaps + 1, {span / static_cast<float>(gaps), 0, 0});
}

}  // namespace

Model ChalkBox(float width, float depth) {
    // One pair is longer by a line's width, to fill the corners.
    return Plate(width + kChalkWidth, kChalkWidth).Row(2, {0, 0, depth}) +
           Plate(kChalkWidth, depth).Row(2, {width, 0, 0});
}

Model ChalkArc(float radius, float from, float to) {
    return Ring(radius - kChalkWidth / 2, radius + kChalkWidth / 2, from, to);
}

Model Netting(float width, float height, float spacing) {
    return (Cords(width, height, spacing) + Cords(height, width, spacing).Turned(0, 0, 90))
        .At(0, height / 2, 0);
}

Model ChainLink(float width, float height, float spacing) {
    const float span = width + height;
    // A square of side width + height covers the sheet even when turned, since no diagonal is
    // longer than that: 5 against 7 for a sheet of 4 by 3.
    const Model slanted = Cords(span, span, spacing).Turned(0, 0, 45).At(0, height / 2, 0);
    // Trimmed to the sheet first; the mirror image then adds the cords that slant the other way.
    return slanted.Above(0).Below(height).Above(-width / 2, kRight).Below(width / 2, kRight).Mirrored();
}

Model Floodlight(float height) {
    using namespace map_palette;
    const Model lamp = Ring(0.42f, 0.52f).Decal(kSteel) + Disc(0.42f).Glowing(0xFFFCE0);
    const Model lamps = lamp.Turned(-90).Row(3, {1.12f, 0, 0}).Row(2, {0, 1.12f, 0}).At(0, 0, -0.29f);
    const Model bank = Box({3.7f, 2.6f, 0.5f}, 0.12f).Matte(kNavy) + lamps;
    // The tilt of -15 degrees points the lamps below the horizon.
    return Cone(0.3f, height, 0.16f, 6).Matte(kSteel) + bank.Turned(-15).At(0, height, -0.3f);
}

}  // namespace dustup
