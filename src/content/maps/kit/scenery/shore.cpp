/*
 * Shapes things for the sea and its edge out of simple solids, some of them bent by a warp. The
 * builders only return models and keep nothing between calls; `AddAfloat` is the one that puts a
 * model into the scene and sets it moving. `WavyCircle` gives a bare outline for the caller to
 * fill.
 */
#include "content/maps/kit/scenery/shore.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

Model Frond() {
    const Model leaf = Ball({0.62f, 0.12f, 1.75f}, 8).At(0, 0, 1.6f);
    // The leaf rises from the crown, is highest about 1.1 out, and droops to about 1 below its
    // root at the tip.
    return leaf.Warped([](Vec3 p) { return p + kUp * (0.6f * p.z - 0.27f * p.z * p.z); });
}

}  // namespace

Model SeaRock(Vec3 radii, Pigment color, std::uint64_t seed) {
    Random random(seed);
    // The phase shifts the waves that wear the rock, which is how a seed gets its own lump.
    const Vec3 phase = random.InsideUnitSphere() * 9.f;
    const auto wear = [phase](Vec3 p) {
        const Vec3 wave = glm::sin(p * 3.f + phase);
        // The two terms reach 2 at most, so the radius stays within 26% of the unit ball's and the
        // rock can't turn inside out.
        return p * (1 + 0.13f * (wave.x + wave.y * wave.z));
    };
    // Wear comes before scaling, so the dents stretch with the rock and their number does not
    // depend on its size.
    return Ball(1, 10).Warped(wear).Scaled(radii).Graded(color.Darker(0.15f), color.Lighter(0.15f));
}

Model Palm(float height) {
    // The trunk starts 0.5 below the ground, so that no gap shows at its foot, and bends more
    // towards the top: 0.05 of the height sideways at half way, 0.28 at the end.
    const Vec3 top(0.28f * height, height, 0);
    const Model trunk = Tube({kDown * 0.5f, {0.05f * height, 0.5f * height, 0}, top}, 0.48f, 0.28f);
    const Model crown =
        Frond().Matte(0x27B56A).Around(5) + Frond().Matte(kLeaf).Scaled(0.75f).Turned(-28).Around(3);
    const Model nuts = Ball(0.34f, 6).Matte(0x8A5A4A).At(0, -0.35f, -0.42f).Fanned(2, -50, 50);
    return trunk.Matte(0xD99A62).Patterned(Pattern::Bands, 0xBE7F52, 0.9f) + (crown + nuts).At(top);
}

Model Lifebuoy() {
    const Detail coarse(0.7f);
    return Torus(0.68f, 0.24f).Matte(kCream).Gored(kCoral, 8).Turned(90);
}

Model Buoy() {
    const Model cone = Cone(0.8f, 2.4f, 0.2f, 10).Decal(kCoral).Banded(kCream, 1, 1.6f);
    return Disc(1.7f).Decal(kCream).At(0, 0.15f, 0) + Cylinder(1.2f, 0.9f, 0, 12).Decal(kCoral) + cone +
           Ball(0.36f, 8).Glowing(kGold).At(0, 2.6f, 0);
}

Model Sailboat(Pigment sail) {
    // The keel lies 0.5 below the waterline, so the hull still sits in the water as it bobs.
    const Model hull = Extrude({{-2.8f, 1}, {-2.3f, -0.5f}, {2, -0.5f}, {3.2f, 1.1f}}, 1.9f, 0);
    const Model mainsail = Extrude({{-2.6f, 1.6f}, {0, 1.6f}, {0, 7}}, 0.1f, 0).Decal(kCream);
    const Model jib = Extrude({{0.3f, 1.4f}, {3, 1.4f}, {0.3f, 6.2f}}, 0.1f, 0).Decal(sail);
    return hull.Decal(kCream).Banded(sail, 0.2f, 0.6f) + mainsail + jib +
           Box({0.2f, 6.4f, 0.2f}, 0).Standing(1).Decal(kNavy).At(0.15f, 0, 0);
}

Model FarIsle(float radius, Pigment land, Pigment beach) {
    // Sizes and places are shares of the isle's radius, so the whole isle scales as one.
    const auto hump = [&](Vec3 radii, float x, float z) {
        return Dome(radii * radius, 14)
            .Graded(land.Darker(0.12f), land.Lighter(0.15f))
            .At(x * radius, 0, z * radius);
    };
    return hump({0.5f, 0.55f, 0.45f}, -0.1f, 0.1f) + hump({0.4f, 0.3f, 0.35f}, 0.45f, -0.05f) +
           hump({0.3f, 0.2f, 0.3f}, -0.55f, -0.12f) + Dome(Vec3(1, 0.05f, 0.65f) * radius, 18).Decal(beach);
}

GameObject& AddAfloat(GameObject& parent, const Model& model, Spot spot) {
    // Neighbours fall out of step.
    const float period = 2.8f + 0.45f * static_cast<float>(parent.ChildCount() % 4);
    GameObject& floater = AddBackdrop(parent, model, spot);
    floater.Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.08f, 0}, .rock = {3, 4, 4}, .period = period});
    return floater;
}

Contour WavyCircle(float radius, float ripple, int waves) {
    constexpr int kPointsPerWave = 8;
    Contour outline;
    // The last point stops one step short of the first, as the outline closes itself: 6 waves give
    // 48 points, 7.5 degrees apart.
    for (int i = 0; i < waves * kPointsPerWave; ++i) {
        const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(waves * kPointsPerWave);
        const float angle = Radians(degrees);
        // The slower second wave makes the ripples uneven. Together they swing by less than 1.6,
        // so a radius of 10 with a ripple of 0.05 stays between 9.2 and 10.8. Keep `ripple` below
        // 0.6, or the outline may cross the origin.
        const float swell = std::sin(angle * static_cast<float>(waves)) + 0.6f * std::sin(3 * angle + 1);
        outline.push_back(Polar(degrees, radius * (1 + ripple * swell)));
    }
    return outline;
}

}  // namespace dustup
