/*
 * Composes the effects of the hazards: goo, blasts, water, springs, fire, wind and warnings. Most
 * functions take a recipe from the kit, overwrite the fields that differ, and pass the layers to
 * `AddEffect`, whose first layer becomes the returned effect. Crush, squash and explosion also go
 * through `Shaking`, which puts the camera shake on that effect. Goo spray, smoke, fire, fire
 * trail, exhaust, wind, fuse and blast radius loop until stopped, while the rest end by
 * themselves. Where a radius is passed, the sizes follow it, but the lives mostly don't.
 */
#include "content/effects/hazard_effects.h"

#include "content/effects/effect_kit.h"

namespace dustup {

using namespace effects;

namespace {

constexpr float kCrushShake = 45;
// An explosion with a radius of 3 shakes as hard as a crush: 3 * 15 = 45.
constexpr float kShakePerBlastRadius = 15;

// The goo's own colour is listed twice, so an even pick among the three gives it two times out of
// three.
std::vector<Color> GooColors() { return {kGooColor, kGooColor, Hex(0xFF6FD0)}; }

ParticleRecipe GooSplat(float size, ParticleFacing facing) {
    return {.emission = {.burst = 1},
            .motion = {.life = {0.38f}},
            .look = {.shape = ParticleShape::Splat,
                     .facing = facing,
                     .colors = {kGooColor},
                     .core = Hex(0xF0C8FF),
                     .outlined = true,
                     .size = {size},
                     .growth = {.start = 0.5f, .peakAt = 0.3f, .end = 0.1f},
                     .spin = 20,
                     .lift = size}};
}

// Only the look is scaled here; the caller scales the emission and the motion by the same radius.
// A radius of 1 gives flames of 0.8 to 1.35.
ParticleRecipe Flames(const ParticleEmission& emission, ParticleMotion motion, float radius) {
    return {emission,
            motion,
            {.shape = ParticleShape::Flame,
             .colors = {kOrange, kAmber},
             .endColor = kScarlet,
             .core = kLemon,
             .size = {radius * 0.8f, radius * 1.35f},
             .growth = {.start = 0.6f, .peakAt = 0.25f},
             .lift = radius}};
}

// Returns the effect it was given, so that it can wrap an `AddEffect` call. The shake is set on
// the first layer's effect alone, which keeps the children from adding to it.
ParticleEffect& Shaking(ParticleEffect& effect, float strength) {
    effect.cameraShake = strength;
    return effect;
}

}  // namespace

// The main jet goes forward within 38 degrees. The second, slower set opens to 120 degrees off the
// vertical, so that some drops also fall away below.
ParticleEffect& AddCrushEffect(GameObject& parent) {
    return Shaking(AddEffect(parent, "Crush",
                             {Drops(26, kForward, 38, 24, GooColors()), Drops(12, kUp, 120, 15, GooColors()),
                              GooSplat(3.2f, ParticleFacing::Camera), ShockRing(4, ParticleFacing::Camera),
                              Stars(5, 18, 0.5f)}),
                   kCrushShake);
}

ParticleEffect& AddSquashEffect(GameObject& parent) {
    ParticleRecipe squirt = Drops(24, kUp, 80, 20, GooColors());
    // `Drops` starts its cone at 0 degrees. Raising that to 50 leaves a ring of 50 to 80, so the
    // goo squirts out at the sides and none goes straight up.
    squirt.emission.angle.low = 50;
    squirt.emission.evenly = true;
    return Shaking(
        AddEffect(parent, "Squash", {squirt, GooSplat(3.4f, ParticleFacing::Ground), Stars(5, 18, 0.5f)}),
        kCrushShake);
}

ParticleEffect& AddGooSprayEffect(GameObject& parent) {
    ParticleRecipe spray = Drops(10, kForward, 16, 26, GooColors());
    // `Drops` only makes a burst. The burst of 10 is kept as the first gush, and the rate and the
    // loop add the steady stream after it.
    spray.emission.rate = 32;
    spray.emission.loop = true;
    // Down from the 30 that `Drops` sets, so the spray flies flatter and farther before it falls.
    spray.motion.gravity = 8;
    const ParticleRecipe smoke{
        .emission = {.rate = 16, .loop = true, .axis = kForward, .angle = {0, 14}},
        .motion = {.life = {0.6f, 1}, .speed = {10, 15}, .gravity = -4, .drag = 1},
        .look = {.colors = {kSoot}, .endColor = kAsh, .outlined = true, .size = {0.6f, 1.1f}}};
    return AddEffect(parent, "Goo spray", {spray, smoke});
}

// Everything but the chips follows the radius. For a radius of 4 the fire cloud gets 3.2, the
// smoke 3.4, the flash 4.4 and the ground ring 6.4, and the shake is 60.
ParticleEffect& AddExplosionEffect(GameObject& parent, float radius) {
    ParticleRecipe fire = Cloud(16, radius * 0.8f, kAmber);
    fire.motion.life = {0.4f, 0.62f};
    fire.look.endColor = kScarlet;
    fire.look.core = Hex(0xFFF3A0);
    // The lifts of the three main layers are set as a series, in radii: 0 for the smoke, 0.8 for
    // the fire and 1.7 for the flash. Keep that order when changing one.
    fire.look.lift = radius * 0.8f;

    ParticleRecipe smoke = Cloud(14, radius * 0.85f, kSoot);
    // The smoke follows the fire and outlasts it. The last flames die at 0.62 seconds, while the
    // smoke can stay until 0.12 + 1.25 = 1.37. The stronger negative gravity carries it upwards
    // meanwhile.
    smoke.emission.delay = 0.12f;
    smoke.emission.rise = radius * 0.2f;
    smoke.motion.life = {0.8f, 1.25f};
    smoke.motion.gravity = -22;
    smoke.look.endColor = kAsh;
    smoke.look.lift = 0;

    ParticleRecipe flash = Flash(radius * 1.1f, kLemon, kWhite);
    // Shorter than the kit's 0.24 seconds, so the flash gives way to the fire early.
    flash.motion.life = {0.15f};
    flash.look.lift = radius * 1.7f;

    return Shaking(AddEffect(parent, "Explosion",
                             {fire, smoke, flash, Rays(12, radius, kLemon), Chips(12, 24, {kSoot, kOrange}),
                              ShockRing(radius * 1.6f, ParticleFacing::Ground)}),
                   radius * kShakePerBlastRadius);
}

// The count of puffs is cut to a whole number: a radius of 2.5 gives 12, and one below 0.2 gives
// none and leaves only the ring.
ParticleEffect& AddDustEffect(GameObject& parent, float radius) {
    return AddEffect(
        parent, "Dust",
        {GroundDust(static_cast<int>(radius * 5), radius), ShockRing(radius, ParticleFacing::Ground)});
}

ParticleEffect& AddSplashEffect(GameObject& parent, Color liquid) {
    const Color foam = Lerp(liquid, kWhite, 0.75f);
    // The wide range of speeds, 5 to 18 within a narrow cone, draws the foam out into a column
    // instead of a single clump.
    const ParticleRecipe plume{
        .emission = {.burst = 14, .angle = {0, 14}, .box = {1.2f, 0, 1.2f}},
        .motion = {.life = {0.5f, 0.8f}, .speed = {5, 18}, .gravity = 34},
        .look = {.colors = {foam}, .outlined = true, .size = {0.5f, 0.9f}, .lift = 0.8f}};
    ParticleRecipe crown = Drops(16, kUp, 40, 17, {liquid, foam});
    // Opens the crown at 22 degrees, clear of the plume, which stays within 14.
    crown.emission.angle.low = 22;
    crown.emission.evenly = true;

    ParticleRecipe ripples = ShockRing(3.6f, ParticleFacing::Ground);
    // Adds further rings 0.2 seconds apart to the first one, for 0.45 seconds. Each lives 0.8
    // seconds, against the 0.29 that `ShockRing` works out for this size, so several spread at
    // once.
    ripples.emission.rate = 5;
    ripples.emission.duration = 0.45f;
    ripples.motion.life = {0.8f};
    ripples.look.lift = 0;

    // Comes up only after the first splash: about 14 * 0.9 = 12 bubbles, starting 0.3 seconds
    // late.
    const ParticleRecipe bubbles{
        .emission = {.rate = 14, .duration = 0.9f, .delay = 0.3f, .angle = {0, 20}, .box = {2.5f, 0, 2.5f}},
        .motion = {.life = {0.4f, 0.7f}, .speed = {1.5f, 3}},
        .look = {.shape = ParticleShape::Bubble,
                 .colors = {foam},
                 .core = kWhite,
                 .size = {0.2f, 0.45f},
                 .growth = {.peakAt = 1}}};
    return AddEffect(parent, "Splash", {plume, crown, ripples, bubbles});
}

ParticleEffect& AddSpringEffect(GameObject& parent) {
    ParticleRecipe streaks = Rays(9, 2.2f, kWhite);
    // Replaces the whole emission, not just some fields, so the camera axis, the 90 degrees and
    // the starting radius of `Rays` are gone. The streaks now shoot upwards within 6 degrees from
    // all over the box. The burst has to be given again here, or there would be no streaks.
    streaks.emission = {.burst = 9, .angle = {0, 6}, .box = {2.6f, 1, 2.6f}};
    // Half the drag of `Rays` and a longer life let the streaks climb farther.
    streaks.motion.drag = 5;
    streaks.motion.life = {0.3f, 0.45f};
    streaks.look.lift = 0;
    return AddEffect(parent, "Spring", {GroundDust(14, 2.4f), ShockRing(3, ParticleFacing::Ground), streaks});
}

ParticleEffect& AddSmokeEffect(GameObject& parent, float radius) {
    // The burst of 2 shows smoke at once, before the rate has built it up. The speed grows with
    // the radius and the life doesn't, so the column keeps its proportions: at most 4.5 * 1.2 =
    // 5.4 radii high.
    const ParticleRecipe smoke{
        .emission = {.burst = 2, .rate = 13, .loop = true, .angle = {0, 14}, .box = {radius, 0, radius}},
        .motion = {.life = {0.8f, 1.2f}, .speed = {radius * 3, radius * 4.5f}},
        .look = {.colors = {kSoot},
                 .endColor = kAsh,
                 .outlined = true,
                 .size = {radius * 0.4f, radius * 0.7f},
                 .growth = {.start = 0.3f, .peakAt = 0.4f},
                 .lift = radius * 0.5f}};
    return AddEffect(parent, "Smoke", {smoke});
}

ParticleEffect& AddFireEffect(GameObject& parent, float radius) {
    // Flat, so that both layers start level over the opening.
    const Vec3 mouth{radius * 1.1f, 0, radius * 1.1f};
    // Speed and upward pull scale with the radius too, so a small fire is also a low one: a radius
    // of 0.5 gives speeds of 2 to 4 and a gravity of -2.
    const ParticleRecipe flames =
        Flames({.burst = 3, .rate = 30, .loop = true, .angle = {0, 7}, .box = mouth, .rise = radius * 0.3f},
               {.life = {0.4f, 0.6f}, .speed = {radius * 4, radius * 8}, .gravity = radius * -4}, radius);
    const ParticleRecipe embers{
        .emission = {.rate = 8, .loop = true, .angle = {0, 22}, .box = mouth},
        .motion = {.life = {0.6f, 0.9f}, .speed = {radius * 7, radius * 11}, .drag = 1},
        .look = {
            .shape = ParticleShape::Twinkle, .colors = {kLemon}, .size = {radius * 0.25f}, .lift = radius}};
    return AddEffect(parent, "Fire", {flames, embers});
}

ParticleEffect& AddFireTrailEffect(GameObject& parent, float radius) {
    // Neither layer is attached, so a moving parent leaves its particles behind, and that makes
    // the trail. The high rate keeps the fire unbroken, and its short life keeps it close to the
    // parent.
    const ParticleRecipe fire{.emission = {.rate = 70, .loop = true},
                              .motion = {.life = {0.16f, 0.26f}, .speed = {2, 4}},
                              .look = {.colors = {kAmber},
                                       .endColor = kScarlet,
                                       .core = kLemon,
                                       .outlined = true,
                                       .size = {radius * 0.8f, radius * 1.1f},
                                       .growth = {.start = 0.9f, .end = 0.2f},
                                       .lift = radius}};
    // Lives more than three times as long as the fire and grows from nothing, so it shows mainly
    // farther back along the trail.
    const ParticleRecipe smoke{.emission = {.rate = 34, .loop = true},
                               .motion = {.life = {0.6f, 0.9f}, .speed = {0.5f, 1.5f}, .gravity = -2},
                               .look = {.colors = {kAsh},
                                        .endColor = kCream,
                                        .size = {radius * 0.6f, radius},
                                        .growth = {.start = 0, .peakAt = 0.4f}}};
    return AddEffect(parent, "Fire trail", {fire, smoke});
}

ParticleEffect& AddExhaustEffect(GameObject& parent, float radius) {
    // Blows along the parent's forward axis. Its reach follows the radius: 16 * 0.22 = 3.5 to 20 *
    // 0.32 = 6.4 radii.
    const ParticleRecipe jet{.emission = {.rate = 36, .loop = true, .axis = kForward, .angle = {0, 3}},
                             .motion = {.life = {0.22f, 0.32f}, .speed = {radius * 16, radius * 20}},
                             .look = {.colors = {kAmber},
                                      .endColor = kOrange,
                                      .core = kWhite,
                                      .size = {radius * 0.75f, radius * 0.9f},
                                      .growth = {.start = 0.9f, .peakAt = 0.1f, .end = 0.15f}}};
    // Starts 4 radii out, about where the first flames of the jet die, and so carries it on.
    const ParticleRecipe vapour{
        .emission = {.rate = 20, .loop = true, .axis = kForward, .angle = {0, 4}, .radius = {radius * 4}},
        .motion = {.life = {0.5f, 0.8f}, .speed = {radius * 16}},
        .look = {.size = {radius * 0.5f, radius * 0.85f}, .growth = {.start = 0, .peakAt = 0.3f}}};
    return AddEffect(parent, "Exhaust", {jet, vapour});
}

ParticleEffect& AddWindEffect(GameObject& parent, Vec3 box) {
    // Streaks and litter start in the same box and cover similar distances, although the litter is
    // slower: 20 * 0.4 = 8 to 32 * 0.7 = 22 for the streaks, and 12 * 0.9 = 11 to 18 * 1.3 = 23
    // for the litter. Changing a life or a speed alters how far the wind seems to reach.
    const ParticleRecipe streaks{
        .emission = {.rate = 70, .loop = true, .axis = kForward, .angle = {0, 2}, .box = box},
        .motion = {.life = {0.4f, 0.7f}, .speed = {20, 32}},
        .look = {.shape = ParticleShape::Spark,
                 .facing = ParticleFacing::Motion,
                 .size = {0.08f, 0.15f},
                 .growth = {.start = 0, .peakAt = 0.3f},
                 .stretch = 0.06f}};
    const ParticleRecipe litter{
        .emission = {.rate = 7, .loop = true, .axis = kForward, .angle = {0, 10}, .box = box},
        .motion = {.life = {0.9f, 1.3f}, .speed = {12, 18}},
        .look = {.shape = ParticleShape::Chip,
                 .colors = {kCream, kAmber},
                 .outlined = true,
                 .size = {0.25f, 0.4f},
                 .spin = 500,
                 .tumble = 3}};
    return AddEffect(parent, "Wind", {streaks, litter});
}

ParticleEffect& AddFuseEffect(GameObject& parent) {
    // At 16 a second and 0.12 seconds each, about two glares show at a time, and their changing
    // sizes make the light flicker. They are attached, so the glare stays on the fuse as it moves,
    // while the sparks fly free.
    const ParticleRecipe glare{.emission = {.rate = 16, .loop = true},
                               .motion = {.life = {0.12f}, .attached = true},
                               .look = {.shape = ParticleShape::Burst,
                                        .colors = {kAmber},
                                        .core = kWhite,
                                        .size = {0.35f, 0.55f},
                                        .spin = 90,
                                        .lift = 0.4f}};
    const ParticleRecipe sparks{.emission = {.rate = 30, .loop = true, .angle = {0, 80}},
                                .motion = {.life = {0.2f, 0.35f}, .speed = {4, 7}, .gravity = 14},
                                .look = {.shape = ParticleShape::Spark,
                                         .facing = ParticleFacing::Motion,
                                         .colors = {kLemon, kOrange},
                                         .size = {0.11f},
                                         .stretch = 0.04f}};
    return AddEffect(parent, "Fuse", {glare, sparks});
}

ParticleEffect& AddBlastRadiusEffect(GameObject& parent, float radius) {
    // A new ring sets out every half second and lives 0.7, so the next one starts before the last
    // has faded. Each grows to exactly `radius`, so pass the blast's true reach.
    const ParticleRecipe pulse{.emission = {.burst = 1, .rate = 2, .loop = true},
                               .motion = {.life = {0.7f}, .attached = true},
                               .look = {.shape = ParticleShape::Ring,
                                        .facing = ParticleFacing::Ground,
                                        .colors = {kScarlet},
                                        .size = {radius},
                                        .growth = {.start = 0.1f, .peakAt = 1},
                                        .fade = 0.3f}};
    // Turns a copy of the pulse into a standing outline. Without a rate only the one ring of the
    // burst remains; `sustained` keeps it, and the growth ends at 1, so it holds the full radius.
    ParticleRecipe rim = pulse;
    rim.emission.rate = 0;
    rim.motion.sustained = true;
    rim.look.growth = {.start = 0.1f, .peakAt = 0.7f, .end = 1};
    return AddEffect(parent, "Blast radius", {pulse, rim});
}

// The mark lives for exactly `seconds` and doesn't loop, so it is gone when the time is up. Play
// it at the moment the countdown starts. Its growth ends at 1, so it shows the whole radius up to
// the last instant.
ParticleEffect& AddWarningEffect(GameObject& parent, float radius, float seconds) {
    const ParticleRecipe mark{.emission = {.burst = 1, .rise = 0.1f},
                              .motion = {.life = {seconds}},
                              .look = {.shape = ParticleShape::Target,
                                       .facing = ParticleFacing::Ground,
                                       .colors = {kScarlet.WithAlpha(0.22f)},
                                       .core = kScarlet.WithAlpha(0.7f),
                                       .size = {radius},
                                       .growth = {.start = 0.3f, .peakAt = 0.15f, .end = 1}}};
    return AddEffect(parent, "Warning", {mark});
}

}  // namespace dustup
