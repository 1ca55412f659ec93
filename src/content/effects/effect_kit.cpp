/*
 * Provides the building blocks of the particle effects. The recipe functions return plain values
 * scaled from a few arguments, which a caller may still alter field by field; `AddEffect` then
 * turns a list of them into a small tree of objects. Positive gravity pulls particles down and
 * negative lets them rise, and lives are in seconds.
 */
#include "content/effects/effect_kit.h"

#include <utility>

#include "engine/scene/component.h"

namespace dustup::effects {

// Needs at least one recipe, since the first is read unconditionally. Three recipes give one
// object that plays the first and two children, both named "Layer", for the second and third. The
// order therefore matters to code that looks up a child by its index.
ParticleEffect& AddEffect(GameObject& parent, std::string name,
                          std::initializer_list<ParticleRecipe> layers) {
    GameObject& object = parent.CreateChild(std::move(name));
    for (const ParticleRecipe& layer : std::span(layers.begin() + 1, layers.end())) {
        object.CreateChild("Layer").Add<ParticleEffect>(layer);
    }
    return object.Add<ParticleEffect>(*layers.begin());
}

// The sizes vary by 8% either way, so repeated blows don't look identical: a size of 1.45 gives
// 1.33 to 1.57.
ParticleRecipe Flash(float size, Color rim, Color core) {
    return {.emission = {.burst = 1},
            .motion = {.life = {0.24f}},
            .look = {.shape = ParticleShape::Burst,
                     .colors = {rim},
                     .core = core,
                     .outlined = true,
                     .size = {size * 0.92f, size * 1.08f},
                     .growth = {.start = 0.65f, .peakAt = 0.25f, .end = 0.1f},
                     .spin = 50,
                     .lift = size + 1}};
}

// At 90 degrees off the axis towards the camera, the rays spread in the plane of the screen. They
// start at 0.7 of the size, inside the flash's rim: for 1.45 that is about 1.02 out, at speeds of
// 11.6 to 18.9. Pass the size of the flash they belong to.
ParticleRecipe Rays(int count, float size, Color color) {
    return {.emission = {.burst = count,
                         .axis = kTowardsCamera,
                         .angle = {90},
                         .evenly = true,
                         .radius = {size * 0.7f}},
            .motion = {.life = {0.2f, 0.3f}, .speed = {size * 8, size * 13}, .drag = 10},
            .look = {.shape = ParticleShape::Spark,
                     .facing = ParticleFacing::Motion,
                     .colors = {color},
                     .size = {0.1f + size * 0.05f},
                     .growth = {.start = 1},
                     .stretch = 0.06f,
                     .lift = size}};
}

// Larger rings last longer: a size of 3.2 lives 0.18 + 0.096 = 0.276 seconds.
ParticleRecipe ShockRing(float size, ParticleFacing facing) {
    return {.emission = {.burst = 1, .rise = 0.1f},
            .motion = {.life = {0.18f + size * 0.03f}},
            .look = {.shape = ParticleShape::Ring,
                     .facing = facing,
                     .size = {size},
                     .growth = {.start = 0.25f, .peakAt = 1},
                     .fade = 0.4f,
                     .lift = facing == ParticleFacing::Ground ? 0.4f : size * 0.7f}};
}

ParticleRecipe Stars(int count, float speed, float size) {
    return {
        .emission = {.burst = count, .angle = {30, 75}, .evenly = true, .radius = {0.5f}},
        .motion = {.life = {0.42f, 0.6f}, .speed = {speed * 0.8f, speed * 1.2f}, .gravity = 22, .drag = 3},
        .look = {.shape = ParticleShape::Star,
                 .colors = {kLemon},
                 .outlined = true,
                 .size = {size * 0.8f, size * 1.15f},
                 .spin = 480,
                 .lift = 1.2f}};
}

// High starting speeds against a strong drag make the puffs burst out and then hang. Angles up to
// 115 degrees send some a little below the horizontal, which rounds off the cloud's underside.
ParticleRecipe Cloud(int count, float radius, Color color) {
    return {
        .emission = {.burst = count, .angle = {0, 115}, .evenly = true, .radius = {radius * 0.2f}},
        .motion = {.life = {0.45f, 0.75f}, .speed = {radius * 3, radius * 6.5f}, .gravity = -9, .drag = 8},
        .look = {.colors = {color},
                 .outlined = true,
                 .size = {radius * 0.3f, radius * 0.5f},
                 .growth = {.start = 0.5f, .peakAt = 0.15f},
                 .lift = radius * 0.6f}};
}

// Angles of 86 to 90 degrees off the vertical keep the puffs almost level with the ground.
ParticleRecipe GroundDust(int count, float radius) {
    return {
        .emission =
            {.burst = count, .angle = {86, 90}, .evenly = true, .radius = {radius * 0.4f}, .rise = 0.3f},
        .motion = {.life = {0.35f, 0.75f}, .speed = {radius * 2, radius * 4.6f}, .gravity = -3, .drag = 6},
        .look = {.colors = {kCream}, .size = {0.15f + radius * 0.05f, 0.4f + radius * 0.13f}, .lift = 0.7f}};
}

// `speed` is the upper limit, and the slowest chips get 0.55 of it: 24 gives 13.2 to 24.
ParticleRecipe Chips(int count, float speed, std::vector<Color> colors) {
    return {.emission = {.burst = count, .angle = {5, 70}, .radius = {0.2f, 0.6f}},
            .motion = {.life = {0.6f, 0.95f}, .speed = {speed * 0.55f, speed}, .gravity = 32, .drag = 1},
            .look = {.shape = ParticleShape::Chip,
                     .colors = std::move(colors),
                     .outlined = true,
                     .size = {0.2f, 0.38f},
                     .growth = {.start = 1, .peakAt = 0.6f},
                     .spin = 720,
                     .lift = 0.3f}};
}

// `speed` is again the upper limit, with 0.45 of it as the lower. The angle starts at 0, so a
// caller who wants a hollow cone has to raise `emission.angle.low` afterwards.
ParticleRecipe Drops(int count, Vec3 axis, float spread, float speed, std::vector<Color> colors) {
    return {.emission = {.burst = count, .axis = axis, .angle = {0, spread}, .radius = {0.2f, 0.8f}},
            .motion = {.life = {0.6f, 1}, .speed = {speed * 0.45f, speed}, .gravity = 30, .drag = 1},
            .look = {.shape = ParticleShape::Drop,
                     .facing = ParticleFacing::Motion,
                     .colors = std::move(colors),
                     .core = kWhite,
                     .outlined = true,
                     .size = {0.3f, 0.65f},
                     .growth = {.start = 0.7f, .peakAt = 0.3f},
                     .stretch = 0.018f,
                     .lift = 0.6f}};
}

}  // namespace dustup::effects
