/*
 * Puts together the particle effects for prizes and for the room from short lists of recipes,
 * which `AddEffect` hangs on the parent object. The celebrations pass through `InRealTime` on
 * their way out, so they keep moving while game time stands still. Debris, stuffing, glass and the
 * yellow hit skip that step and run on game time. Both confetti cannons share one recipe and
 * differ only in colour.
 */
#include "content/effects/prize_effects.h"

#include <utility>

#include "content/effects/effect_kit.h"

namespace dustup {

using namespace effects;

namespace {

std::vector<Color> PartyColors() {
    return {Hex(0xFF5C7A), Hex(0x35B2FF), kLemon, Hex(0x27C45C), Hex(0xAE6BF7), kWhite};
}

ParticleLook ConfettiLook(std::vector<Color> colors) {
    return {.shape = ParticleShape::Chip,
            .colors = std::move(colors),
            .size = {0.26f, 0.42f},
            .growth = {.start = 1, .peakAt = 0.75f},
            .spin = 360,
            .tumble = 2.5f};
}

// Hands the same effect back, so that a builder can wrap its `AddEffect` call and return in one
// line.
ParticleEffect& InRealTime(ParticleEffect& effect) {
    effect.UseUnscaledTime();
    return effect;
}

ParticleEffect& AddCannon(GameObject& parent, std::vector<Color> colors) {
    // `colors` is moved into the recipe, so it must not be read after this statement.
    const ParticleRecipe paper{
        .emission = {.burst = 90, .angle = {0, 50}},
        .motion = {.life = {1.5f, 2.4f}, .speed = {10, 36}, .gravity = 14, .drag = 3.2f},
        .look = ConfettiLook(std::move(colors))};
    return InRealTime(
        AddEffect(parent, "Confetti", {paper, Stars(7, 22, 0.55f), ShockRing(4, ParticleFacing::Camera)}));
}

}  // namespace

ParticleEffect& AddConfettiEffect(GameObject& parent) { return AddCannon(parent, PartyColors()); }

ParticleEffect& AddGoldConfettiEffect(GameObject& parent) {
    return AddCannon(parent, {kLemon, kAmber, kCream});
}

ParticleEffect& AddConfettiRainEffect(GameObject& parent, float width) {
    const ParticleRecipe paper{
        .emission =
            {.burst = 30, .rate = width * 4, .duration = 2, .angle = {110, 180}, .box = {width, 1, 1}},
        .motion = {.life = {2.2f, 3}, .speed = {3, 14}, .gravity = 15, .drag = 2, .attached = true},
        .look = ConfettiLook(PartyColors())};
    return InRealTime(AddEffect(parent, "Confetti rain", {paper}));
}

ParticleEffect& AddUnlockEffect(GameObject& parent) {
    ParticleRecipe stars = Stars(8, 14, 0.4f);
    // With the axis turned forward, an angle of 90 degrees sends the stars out sideways around it,
    // across the object's own plane.
    stars.emission.axis = kForward;
    stars.emission.angle = {90};
    // The order matters to callers: the first recipe lands on the effect itself and the second on
    // its first child.
    return InRealTime(AddEffect(parent, "Unlock",
                                {Flash(1.8f, kLemon, kWhite), ShockRing(3, ParticleFacing::Camera), stars}));
}

ParticleEffect& AddUpgradeEffect(GameObject& parent) {
    const ParticleRecipe stars{.emission = {.burst = 5, .angle = {0, 25}, .box = {3, 1, 0}},
                               .motion = {.life = {0.5f, 0.8f}, .speed = {7, 13}, .drag = 3},
                               .look = {.shape = ParticleShape::Star,
                                        .colors = {kLemon},
                                        .outlined = true,
                                        .size = {0.4f, 0.65f},
                                        .spin = 240}};
    return InRealTime(AddEffect(parent, "Upgrade", {stars}));
}

ParticleEffect& AddDebrisEffect(GameObject& parent) {
    return AddEffect(parent, "Debris", {Chips(40, 17, {Hex(0xE0A060), Hex(0xB9743F), kCream, kAsh})});
}

ParticleEffect& AddStuffingEffect(GameObject& parent) {
    const ParticleRecipe fluff{
        .emission = {.burst = 40, .angle = {0, 120}, .radius = {0.4f}},
        .motion = {.life = {0.6f, 1.1f}, .speed = {4, 16}, .gravity = 8, .drag = 5},
        .look = {.colors = {kCream, Hex(0xFFE9A8)}, .outlined = true, .size = {0.15f, 0.34f}}};
    return AddEffect(parent, "Stuffing", {fluff});
}

ParticleEffect& AddGlassEffect(GameObject& parent) {
    ParticleRecipe shards = Chips(40, 14, {Hex(0xA8E4FF), Hex(0xD8F4FF)});
    // Only the upper end of the angle changes; the lower end, and whatever else is not set below,
    // stays as `Chips` made it.
    shards.emission.angle.high = 110;
    shards.look.shape = ParticleShape::Shard;
    shards.look.core = kWhite;
    shards.look.size = {0.25f, 0.5f};
    return AddEffect(parent, "Glass", {shards});
}

ParticleEffect& AddYellowHitEffect(GameObject& parent) {
    return AddEffect(parent, "Yellow hit", {Flash(1.45f, kLemon, kWhite)});
}

}  // namespace dustup
