/*
 * Supplies the small shapes, faces and paint helpers that the weapon builders combine. Helpers
 * return new models and keep no state, and the faces look towards negative Z, ready for
 * OnBothSides.
 */
#include "content/weapons/weapon_kit.h"

namespace dustup::weapons {
namespace {

Model EyeWhite(float radius) {
    return Ball({radius, radius, radius * 0.55f}).Glowing(kWhite, 0.7f).Outlined(0.7f);
}

/// A weapon is mostly silhouette, so its profile gets more points than its girth does.
Contour FineSpline(const Contour& knots) {
    // Never passed on, so it can act only by being alive during the Spline call. It needs a name,
    // as an unnamed temporary would be destroyed before that call.
    const Detail fine(1.6f);
    return Spline(knots);
}

}  // namespace

Model Rod(float from, float to, float radius) { return Capsule({0, from, 0}, {0, to, 0}, radius); }

Model Vase(const Contour& knots, int sides) { return Lathe(FineSpline(knots), kAuto, sides); }

Model Slab(const Contour& knots, float depth) { return Extrude(Loop(knots), depth); }

Model Medal(float radius, float depth) { return Cylinder(radius, depth).Turned(-90); }

Model Hoop(float radius, float thickness) { return Torus(radius, thickness).Turned(-90); }

Model Stroke(const std::vector<Vec3>& knots, float radius, Pigment color) {
    return Tube(knots, radius).Decal(color);
}

Model GooglyEye(float radius) {
    // Layers step forward so that none is buried: the white reaches 0.55 radii, the pupil 0.67 and
    // the glint 0.77.
    const Model pupil = Ball(Vec3(0.52f, 0.58f, 0.25f) * radius, 10).Decal(kInk).At(0, 0, -0.42f * radius);
    const Model glint =
        Ball(0.17f * radius, 6).Glowing(kWhite).Outlined(0).At(Vec3(-0.18f, 0.22f, -0.6f) * radius);
    return EyeWhite(radius) + pupil + glint;
}

Model CrossedEye(float radius) {
    const Model bar = Box(Vec3(1.3f, 0.28f, 0.3f) * radius, 0).Decal(kInk).At(0, 0, -0.45f * radius);
    return EyeWhite(radius) + bar.Fanned(2, -45, 45, kForward);
}

Model SmilingFace(float width) {
    const Model smile = Stroke({{-0.26f, -0.2f, 0}, {0, -0.36f, -0.02f}, {0.26f, -0.2f, 0}}, 0.045f, kInk);
    const Model cheek = Ball({0.11f, 0.07f, 0.04f}, 8).Decal(kPink).At(0.44f, -0.15f, 0.03f);
    // The eyes are copied, not mirrored, so both glints stay on the same side.
    return (smile + cheek.Mirrored() + GooglyEye(0.23f).AtEach({{-0.23f, 0.13f, 0}, {0.23f, 0.13f, 0}}))
        .Scaled(width);
}

// A half turn, not a reflection, so lettering still reads correctly from behind.
Model OnBothSides(const Model& front) { return front.Around(2); }

Model Striped(Model model, Pigment color, float from, float width, int count, Vec3 axis) {
    for (int i = 0; i < count; ++i) {
        // Gaps equal the stripe width: from -0.45 with width 0.13, the second stripe starts at
        // -0.19.
        const float start = from + 2 * width * static_cast<float>(i);
        model = model.Banded(color, start, start + width, Normalized(axis));
    }
    return model;
}

Model Bent(const Model& model, float amount, float about) {
    // Squaring bends both ends the same way, with no shift at the height given by about.
    return model.Warped([=](Vec3 point) { return point + kRight * amount * Square(point.y - about); });
}

}  // namespace dustup::weapons
