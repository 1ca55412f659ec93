/*
 * Builds a lorry around the middle of its trailer's roof, with everything else hanging below or
 * ahead of that point. AddLorry looks up the haulier's paint and emblem from the cargo, then makes
 * a solid, batched trailer and a separate cab that rocks on its own. Exhaust and dust are particle
 * effects attached to the cab and to the parent. Many parts are modelled for the right side only
 * and mirrored, so their x is measured from the lorry's middle.
 */
#include "content/maps/truck/lorry.h"

#include "content/effects/effect_kit.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/riding.h"
#include "engine/graphics/drawables/static_batch.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kFloor = -5.2f;
constexpr float kWheelRadius = 1.25f;
constexpr float kTrack = 3.6f;  ///< From the middle to a wheel.
constexpr Vec3 kCabPlace{0, 0, 13.6f};
constexpr Vec3 kStackTop{3.7f, 3, -2.7f};  ///< From the cab.

/// Flat pictures of radius 1, in tints of the paint so that a fighter stands out on them.
Model Orange() {
    // Flat layers rise in steps of 0.01 so that they don't flicker against each other; the other
    // emblems do the same. The eight segments each cover 39 of their 45 degrees, which leaves the
    // pale lines between them.
    return Disc(3).Decal(0xFFB866) + Disc(2.7f).Decal(0xFFF3DC).At(0, 0.01f, 0) +
           Ring(0.3f, 2.45f, 3, 42).Around(8).Decal(0xFFCE85).At(0, 0.02f, 0);
}

Model Melon() {
    // The pip is moved out to 1.8 before it is fanned, so the five copies land on an arc, 30
    // degrees apart.
    const Model pips =
        Disc(0.5f).Scaled(0.28f, 1, 0.5f).Decal(0xB8628A).At(0, 0.03f, -1.8f).Fanned(5, -60, 60);
    // The half discs span z from -3.4 to 0. The final shift of 1.4 brings the slice back to around
    // the middle of the emblem.
    return (Ring(0, 3.4f, 90, 270).Decal(0x7FD9A0) + Ring(0, 3, 90, 270).Decal(0xF4FFE8).At(0, 0.01f, 0) +
            Ring(0, 2.7f, 90, 270).Decal(0xFF9FA8).At(0, 0.02f, 0) + pips)
        .At(0, 0, 1.4f);
}

Model MilkBottle() {
    const Contour bottle =
        Symmetric({{1.2f, -2.7f}, {1.5f, -2.4f}, {1.5f, 0.5f}, {0.75f, 1.7f}, {0.75f, 2.3f}});
    return Disc(3.2f).Decal(0xA3D2FA) + Patch(bottle).Decal(0xFFFFFF).At(0, 0.01f, 0) +
           (Plate(3, 1.3f).At(0, 0, -0.9f) + Plate(1.8f, 0.5f).At(0, 0, 2.3f))
               .Decal(0x7DB6F5)
               .At(0, 0.02f, 0);
}

struct Haulier {
    Pigment paint;
    Pigment roof;
    Model emblem;
};

Haulier HaulierOf(Cargo cargo) {
    if (cargo == Cargo::Oranges) return {0xFF8A1E, 0xFFEBCB, Orange()};
    if (cargo == Cargo::Melons) return {0x22BF7A, 0xD8F5DC, Melon()};
    // Milk is what remains, so a new Cargo value would get the dairy's livery until it has a line
    // above.
    return {0x3F8CF0, 0xDCEBFF, MilkBottle()};
}

Model Axle() {
    const Model tyre =
        Cylinder(kWheelRadius, 1.5f, 0.3f, 14).Matte(kNavy) + Cylinder(0.65f, 1.6f, 0, 10).Decal(kSteel);
    // Raising the centre by the wheel's radius puts the tyre on the road. This counts from the
    // roof's level, so an axle may only be moved along z.
    return tyre.Turned(0, 0, 90).At(kTrack, kRoadLevel + kWheelRadius, 0).Mirrored();
}

Model RearDoors(const Haulier& haulier) {
    Model door = Box({3.7f, 3.8f, 0.2f}).Matte(haulier.paint).At(1.95f, -2.8f, 0);
    door += Box({0.16f, 4, 0.16f}, 0).Decal(kSteel).At(1.3f, -2.8f, -0.2f).Row(2, {1.3f, 0, 0});
    door += Ball(0.3f, 8).Glowing(kCoral).At(3.2f, kFloor - 0.3f, -0.4f).Row(2, {0.8f, 0, 0});
    door += Box({1.6f, 1.3f, 0.1f}, 0).Decal(kNavy).At(kTrack, kFloor - 1.1f, 0.3f);
    const Model bumper =
        Box({kTrailerRoof.x, 0.7f, 0.6f}).Matte(kCream).Patterned(Pattern::Hazard, kCoral, 1.2f);
    return door.Mirrored() + bumper.At(0, kFloor - 0.3f, 0);
}

Model Trailer(const Haulier& haulier) {
    // The body stands on kFloor and ends at -0.2, inside the painted slab that caps it. The slab's
    // top is at -0.02, just under the flooring that AddLorry lays at 0.
    const Vec3 size(kTrailerRoof.x - 0.3f, -kFloor - 0.2f, kTrailerRoof.y - 0.3f);
    Model trailer =
        Box(size, 0.2f).Standing(kFloor).Matte(kCream).Banded(haulier.paint, kFloor, kFloor + 1.1f);
    trailer += Box({kTrailerRoof.x, 0.7f, kTrailerRoof.y}, 0.2f).Matte(haulier.paint).At(0, -0.37f, 0);
    // The emblem is drawn lying flat, so it is halved, stood up against the side and held 0.02 off
    // the wall to stay visible.
    const Model poster =
        haulier.emblem.Scaled(0.5f, 1, 0.5f).Turned(-90, -90).At(size.x / 2 + 0.02f, -2.4f, 0);
    trailer += poster.Row(3, {0, 0, 5.5f}).Mirrored();
    trailer += RearDoors(haulier).At(0, 0, -size.z / 2);
    return trailer + Axle().Row(2, {0, 0, 2.8f}).At(0, 0, -6) + Axle().At(0, 0, 7.5f);
}

Model Roof(const Haulier& haulier) {
    const Vec2 size = kTrailerRoof - 0.9f;
    const Model ribs = Plate(size.x, 0.18f).Decal(haulier.roof.Darker(0.07f)).Row(11, {0, 0, 1.55f});
    const Model stripes =
        Plate(0.5f, size.y).Decal(haulier.roof.Towards(haulier.paint, 0.3f)).Row(2, {1, 0, 0});
    // The emblem goes on last and highest because its own layers add up to 0.03 more. Anything
    // laid between it and the stripes would cut into the picture.
    return Plate(size.x, size.y).Decal(haulier.roof) + ribs.At(0, 0.01f, 0) + stripes.At(0, 0.02f, 0) +
           haulier.emblem.At(0, 0.03f, 0);
}

Model Cab(const Haulier& haulier) {
    Model cab = Box({7, 6.8f, 5.4f}, 0.9f).Standing(-5.8f).Glossy(haulier.paint);
    // The stripe is applied while the cab is still a single box. Done after the next line, it
    // would run over the bonnet too.
    cab = cab.Banded(kCream, -0.7f, 0.7f, kRight);
    cab += Box({5.6f, 3.8f, 5.4f}, 0.9f).Standing(-5.8f).Glossy(haulier.paint).At(0, 0, 4.4f);
    // Windows are boxes that stick out 0.05 through the paint. This one is wider than the cab and
    // shows at the sides; the next is longer and shows at the front and back.
    cab += Box({7.1f, 1.7f, 2.6f}).Glossy(kGlass).At(0, -1.1f, 0.6f);
    cab += Box({5.4f, 1.7f, 5.5f}).Glossy(kGlass).At(0, -1.1f, 0);
    cab += Ball(0.3f, 8).Glowing(kGold).At(0, 1, 1.8f).Row(4, {1.3f, 0, 0});

    // The pipe is 7.5 long and hangs from kStackTop, the same point from which AddLorry lets out
    // the exhaust.
    Model side = Cylinder(0.42f, 7.5f, 0.1f, 10).Glossy(kSteel).Standing(-7.5f).At(kStackTop);
    side += Box({0.9f, 1.5f, 0.3f}).Glossy(kSteel).At(4.2f, -0.9f, 2);
    side += Dome({1.2f, 1.6f, 2}, 10).Glossy(haulier.paint).At(kTrack - 0.2f, -5.7f, 4.8f);
    return cab + side.Mirrored() + Axle().At(0, 0, 4.8f);
}

void AddPuffs(GameObject& parent, Vec3 place, Pigment color, float size, float rate) {
    // Speed and particle size both grow with `size`, so a larger outlet throws its puffs further.
    // The axis points backwards and slightly up, against the lorry's heading.
    const ParticleRecipe puffs{
        .emission = {.rate = rate, .loop = true, .axis = Normalized({0, 0.3f, -1}), .angle = {0, 12}},
        .motion = {.life = {0.45f, 0.65f}, .speed = {size * 9, size * 12}},
        .look = {.colors = {color.color}, .size = {size * 0.7f, size}}};
    ParticleEffect& effect = effects::AddEffect(AddPiece(parent, "Outlet", {place}), "Puffs", {puffs});
    effect.playOnAwake = true;
}

/// Both ends are railed. The sides, where the lorries meet, are open but for the corners.
void AddRoofEdges(GameObject& trailer, Pigment color) {
    constexpr float kCorner = 3.2f;
    const Vec2 half = kTrailerRoof / 2.f - 0.45f;
    for (const float end : {-1.f, 1.f}) {
        const float z = end * half.y;
        AddGrabRail(trailer, {0.5f - half.x, 0, z}, {half.x - 0.5f, 0, z}, color);
        // Subtracting end * kCorner leads towards the middle from either end. The rails cover z
        // from 5.85 to 9.05 at each corner, and the loop below takes the stretch between.
        for (const float x : {-half.x, half.x})
            AddGrabRail(trailer, {x, 0, z - end * kCorner}, {x, 0, z}, color);
    }
    for (const float x : {0.1f - half.x, half.x - 0.1f}) {
        AddRailing(trailer, {x, 0, kCorner - half.y}, {x, 0, half.y - kCorner}, ".");
    }
}

}  // namespace

void AddLorry(GameObject& parent, Cargo cargo) {
    const Haulier haulier = HaulierOf(cargo);
    GameObject& trailer = AddPiece(parent, "Trailer");
    AddSolid(trailer, Trailer(haulier), {},
             Bounds::Around({0, kFloor / 2, 0}, {kTrailerRoof.x + 0.1f, -kFloor, kTrailerRoof.y}));
    AddFlooring(trailer, Roof(haulier));
    AddRoofEdges(trailer, haulier.paint);
    // Batches only the trailer, once its parts are all there. The cab is a child of `parent`
    // instead, because IdleMotion keeps moving it.
    BatchStatic(trailer);

    // kCabPlace has no height of its own, which is what lets the cab's axle meet the road like the
    // trailer's.
    GameObject& cab = AddProp(parent, Cab(haulier), {kCabPlace});
    cab.Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.1f, 0}, .rock = {0.5f, 0, 0.6f}, .period = 0.6f});
    for (const float side : {-1.f, 1.f}) {
        // The exhaust belongs to the cab and rocks with it. The dust on the next line belongs to
        // the parent and rises 0.4 above the road, behind the rear axles.
        AddPuffs(cab, kStackTop * Vec3(side, 1, 1), kCream, 0.65f, 12);
        AddPuffs(parent, {side * (kTrack + 0.8f), kRoadLevel + 0.4f, -8}, 0xFFE6BC, 1.4f, 14);
    }
}

}  // namespace dustup
