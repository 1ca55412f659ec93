/*
 * Composes the effects of a fight from the kit's recipes and from a few written out here. Each
 * function lists its layers and lets `AddEffect` build them, so the first layer sits on the
 * returned effect and the rest on its children. Stun, burn and glint loop; the others play out
 * once.
 */
#include "content/effects/fight_effects.h"

#include "content/effects/effect_kit.h"

namespace dustup {

using namespace effects;

// The flash and the rays take the same size, so that the streaks start from within the flash.
// Change both together.
ParticleEffect& AddPunchEffect(GameObject& parent) {
    return AddEffect(parent, "Punch",
                     {Flash(1.45f, kLemon, kWhite), Rays(7, 1.45f, kWhite), Stars(2, 12, 0.33f)});
}

// Stands apart from a punch by its scarlet rim, its size of 2.1 against 1.45, and the ring that a
// punch lacks.
ParticleEffect& AddRedHitEffect(GameObject& parent) {
    return AddEffect(parent, "Red hit",
                     {Flash(2.1f, kScarlet, kLemon), Rays(10, 2.1f, kWhite),
                      ShockRing(3.2f, ParticleFacing::Camera), Stars(5, 16, 0.44f)});
}

ParticleEffect& AddStunEffect(GameObject& parent) {
    constexpr float kHeight = 1.25f;
    constexpr float kRadius = 1.15f;
    // Four stars at 90 degrees off the vertical form a level circle. No rate is set to replace
    // them, so it is `sustained`, along with `loop`, that keeps them past their life of 0.45
    // seconds.
    const ParticleRecipe stars{
        .emission =
            {.burst = 4, .loop = true, .angle = {90}, .evenly = true, .radius = {kRadius}, .rise = kHeight},
        .motion = {.life = {0.45f}, .orbit = 260, .attached = true, .sustained = true},
        .look = {.shape = ParticleShape::Star,
                 .colors = {kLemon},
                 .outlined = true,
                 .size = {0.38f, 0.48f},
                 .growth = {.start = 0, .peakAt = 0.5f},
                 .spin = 200,
                 .lift = 1.6f}};
    // Shares the stars' height and life, and is 5% wider than their circle: 1.15 * 1.05 = 1.21.
    const ParticleRecipe halo{.emission = {.burst = 1, .loop = true, .rise = kHeight},
                              .motion = {.life = {0.45f}, .attached = true, .sustained = true},
                              .look = {.shape = ParticleShape::Ring,
                                       .facing = ParticleFacing::Ground,
                                       .size = {kRadius * 1.05f},
                                       .growth = {.start = 0, .peakAt = 0.55f, .end = 1.3f},
                                       .fade = 0.45f,
                                       .lift = 0.5f}};
    return AddEffect(parent, "Stun", {stars, halo});
}

ParticleEffect& AddPoofEffect(GameObject& parent) {
    return AddEffect(parent, "Poof",
                     {Cloud(14, 1.7f, kWhite), Stars(5, 14, 0.36f), ShockRing(2.8f, ParticleFacing::Camera)});
}

ParticleEffect& AddBurnEffect(GameObject& parent) {
    const ParticleRecipe flames{.emission = {.rate = 55, .loop = true},
                                .motion = {.life = {0.35f, 0.6f}, .speed = {0, 0.6f}, .gravity = -14},
                                .look = {.shape = ParticleShape::Flame,
                                         .colors = {kOrange, kAmber},
                                         .endColor = kScarlet,
                                         .core = kLemon,
                                         .size = {0.55f, 1},
                                         .lift = 0.5f}};
    // Has to stay second in the list below, which makes it the first child, where `BurnVfxSetup`
    // expects the sparks.
    const ParticleRecipe sparks{
        .emission = {.rate = 14, .loop = true, .angle = {0, 50}, .box = {1.5f, 1, 1.5f}},
        .motion = {.life = {0.5f, 0.9f}, .speed = {4, 8}, .drag = 1},
        .look = {.shape = ParticleShape::Twinkle, .colors = {kLemon}, .size = {0.18f, 0.3f}}};
    // Starts 1.6 up, so that the dark puffs come out over the flames and not among them.
    const ParticleRecipe smoke{
        .emission = {.rate = 8, .loop = true, .angle = {0, 20}, .box = {1.2f, 0, 1.2f}, .rise = 1.6f},
        .motion = {.life = {0.7f, 1.1f}, .speed = {2.5f, 4}},
        .look = {.colors = {kSoot}, .endColor = kAsh, .size = {0.35f, 0.65f}}};
    return AddEffect(parent, "Burn", {flames, sparks, smoke});
}

ParticleEffect& AddGlintEffect(GameObject& parent, float radius) {
    // The starting distances leave the middle empty: for a radius of 2 the twinkles appear 1.2 to
    // 2 from the centre.
    const ParticleRecipe twinkles{.emission = {.rate = 9, .loop = true, .radius = {radius * 0.6f, radius}},
                                  .motion = {.life = {0.45f, 0.7f}, .gravity = -2, .attached = true},
                                  .look = {.shape = ParticleShape::Twinkle,
                                           .colors = {kLemon, kWhite},
                                           .core = kWhite,
                                           .size = {0.22f, 0.42f},
                                           .growth = {.start = 0, .peakAt = 0.4f},
                                           .lift = radius}};
    ParticleEffect& effect = AddEffect(parent, "Glint", {twinkles});
    // Unlike the other effects here, this one needs no call to start it. Unscaled time keeps it
    // twinkling while the game's time is slowed or stopped. It has a single layer, so setting both
    // on the returned effect covers all of it.
    effect.playOnAwake = true;
    effect.UseUnscaledTime();
    return effect;
}

}  // namespace dustup
