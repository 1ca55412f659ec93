/*
 * Models a bird, copies it into a skein, and lets `IdleMotion` turn the whole about a centre, so
 * the flock shares one mesh and one bob.
 */
#include "content/maps/kit/scenery/birds.h"

#include "content/maps/kit/idle_motion.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

constexpr float kSpeed = 5;

/// It heads for +z.
Model Bird(Pigment feathers) {
    const Model wing =
        Slab({{0, 0.35f}, {0.8f, 0.45f}, {1.7f, -0.35f}, {0.75f, -0.1f}, {0, -0.25f}}, 0.06f, 0);
    // The wing is tilted before it is mirrored, so both tips rise.
    const Model body = Ball({0.25f, 0.22f, 0.75f}, 6) + wing.Turned(0, 0, 16).Mirrored();
    return body.Decal(feathers) + Cone(0.13f, 0.4f, 0, 4).Decal(0xFFA02E).Turned(90).At(0, 0, 0.62f);
}

}  // namespace

void AddBirds(Scene& scene, Vec3 center, float radius, Pigment feathers) {
    const Model skein =
        Bird(feathers).AtEach({kZero, {-2, 0, -1.8f}, {2, 0.3f, -2}, {-4, 0.4f, -3.8f}, {3.8f, 0, -4.2f}});
    // The skein sits at -x from the pivot, where a positive spin moves it towards +z, the way the
    // birds face. A radius of 50 gives 0.1 radians, about 5.7 degrees, a second. The radius must
    // not be 0.
    AddBackdrop(scene.Create("Birds", center), skein.At(-radius, 0, 0))
        .Add<IdleMotion>(
            IdleMotion::Plan{.bob = {0, 0.5f, 0}, .period = 2.2f, .spin = Degrees(kSpeed / radius)});
}

}  // namespace dustup
