/*
 * Builds sound effects by layering short gestures on a Foley and turning the result into a
 * SoundRecipe with Mix. Calls on a Foley change it and can be chained, and At places the gestures
 * that follow it, so the order within a chain matters. The local helpers fix the layering of one
 * kind of sound, and its variants differ just in the arguments they pass. Each Foley gets a seed
 * that no other here uses; give a new sound its own as well.
 */
#include "content/sounds/sound_recipes.h"

#include <cmath>

#include "content/sounds/foley.h"

namespace dustup {
namespace {

/// Hertz, from semitones above middle C.
float Note(int semitones) { return 261.63f * std::exp2(float(semitones) / 12); }

// The later layers are derived from the two arguments, so retuning one moves its echoes too.
// Punch(10, 250, 1700) strikes at 250 * 1.7 = 425 and slaps a second time at 1700 * 0.55 = 935.
SoundRecipe Punch(int seed, float body, float crack) {
    Foley foley(seed);
    foley.Thump(body, 0.2f).Slap(crack, 0.085f);
    foley.At(0.002f, 0.7f).Strike(body * 1.7f, {1, 1.6f}, 0.08f);
    foley.At(0.018f, 0.45f).Slap(crack * 0.55f, 0.11f);
    return foley.Mix({.squash = 2, .peak = 0.8f});
}

/// The blow under every weapon's own voice.
Foley Wallop(int seed) {
    // Handed back unmixed, so that WeaponHitSounds can lay a weapon's voice over it before the one
    // Mix.
    Foley foley(seed);
    foley.At(0, 0.9f).Thump(210, 0.26f).At(0, 0.7f).Slap(2300, 0.06f);
    return foley;
}

SoundRecipe Throw(int seed, Glide air, Glide whistle) {
    Foley foley(seed);
    foley.At(0, 0.25f).Thump(260, 0.1f);
    // The second whoosh starts at 0.22 and swaps the ends of the first, so air of 350 to 2200
    // sweeps back from 2200 to 350.
    foley.At(0).Whoosh(air, 0.5f).At(0.22f, 0.5f).Whoosh({air.to, air.from}, 0.6f);
    foley.At(0.1f, 0.22f).Squeak(whistle, 0.85f);
    return foley.Mix({.room = 0.2f});
}

// Everything scales with the one pitch. At 200 the first squelch glides from 1600 to 400 and the
// second, at 0.15, climbs back from 400 to 1400.
SoundRecipe Splat(int seed, float pitch) {
    Foley foley(seed);
    foley.At(0, 0.8f).Thump(pitch, 0.24f).Slap(pitch * 6, 0.1f);
    foley.At(0.015f).Squelch({pitch * 8, pitch * 2}, 0.26f);
    foley.At(0.15f, 0.7f).Squelch({pitch * 2, pitch * 7}, 0.2f);
    foley.At(0.12f, 0.45f).Bubbles(7, pitch * 2.2f, 0.4f);
    return foley.Mix({.squash = 2});
}

// The weaker second thump at 0.15 is a fifth higher in frequency, for example 252 after 210, and
// reads as a bounce after the fall.
SoundRecipe Flop(int seed, float pitch) {
    Foley foley(seed);
    foley.Thump(pitch, 0.26f).Slap(pitch * 4, 0.12f);
    foley.At(0.15f, 0.4f).Thump(pitch * 1.2f, 0.15f).Slap(pitch * 5, 0.05f);
    foley.At(0.04f, 0.2f).Crumbs(6, 1800, 0.3f);
    return foley.Mix({.peak = 0.75f});
}

// Three stages follow one another closely: the click at 0, the clap at 0.035 and the spring at
// 0.045. The spring falls from one and a half times the pitch, such as 375 to 250, where Boost
// glides upwards.
SoundRecipe Trap(int seed, float pitch) {
    Foley foley(seed);
    foley.At(0, 0.6f).Slap(2800, 0.03f).Strike(pitch * 5, {1, 1.5f, 2.7f}, 0.12f);
    foley.At(0.035f, 0.7f).Thump(220, 0.16f).Slap(1400, 0.05f);
    foley.At(0.045f).Boing({pitch * 1.5f, pitch}, 27, 0.55f);
    return foley.Mix({.peak = 0.8f});
}

// The spring rises to 2.8 times its pitch, so 150 ends at 420. The other layers are the same in
// each variant.
SoundRecipe Boost(int seed, float pitch, float shake) {
    Foley foley(seed);
    foley.At(0, 0.5f).Thump(190, 0.12f);
    foley.At(0.01f).Boing({pitch, pitch * 2.8f}, shake, 0.6f);
    foley.At(0.05f, 0.25f).Whoosh({600, 2800}, 0.45f);
    return foley.Mix({.squash = 1, .peak = 0.7f});
}

// The body that the bomb, the fireball and the rocket share, left unmixed so that each can add its
// own debris first. Both thumps last half the length: 0.6 for the bomb's 1.2.
Foley Blast(int seed, float brightness, float length) {
    Foley foley(seed);
    foley.Thump(170, length / 2).Roar(brightness, length).At(0, 0.8f).Slap(1500, 0.1f);
    foley.At(0.09f, 0.5f).Thump(120, length / 2);
    return foley;
}

// Shared by the explosions and the giant's sounds, so a change here alters all five. Designated
// fields must stay in the order in which Mastering declares them.
constexpr Foley::Mastering kBlastMastering{.room = 0.35f, .squash = 2.2f, .peak = 0.88f};

}  // namespace

SoundRecipe RingSound() {
    Foley foley(1);
    for (const float time : {0.0f, 0.2f}) {
        // The test on time picks out the second ring, which gets 1.5 to fade where the first gets
        // 0.7. The ratio 1.006 sets a partial near 1046 beside the one at 1040, and tones that
        // close beat about six times a second.
        foley.At(time).Strike(1040, {1, 2.32f, 1.006f, 3.87f, 0.51f, 5.6f, 7.3f}, time > 0 ? 1.5f : 0.7f);
        foley.At(time, 0.45f).Slap(3800, 0.025f);
    }
    return foley.Mix({.room = 0.3f, .squash = 1, .peak = 0.75f});
}

SoundRecipe WinSound() {
    constexpr float kBeat = 0.115f;
    // The closing chord falls on the sixth beat, at 0.69 seconds. The last call starts on beat 5
    // and lasts 0.7 of a beat, so it is over by then.
    constexpr float kChordTime = 6 * kBeat;
    struct Call {
        float beat;
        int note;
        float beats;
    };

    Foley foley(2);
    // Start in beats, semitones above middle C, length in beats. The note on beat 3 is held for
    // 1.4 beats and nothing starts on beat 4, which gives the call its rhythm. The notes all
    // belong to C major, as do the chord and the chimes below.
    for (const Call call : {Call{0, 7, 0.7f}, {1, 12, 0.7f}, {2, 16, 0.7f}, {3, 19, 1.4f}, {5, 16, 0.7f}}) {
        foley.At(call.beat * kBeat, 0.8f).Brass(Note(call.note), call.beats * kBeat);
        // Doubles the call an octave lower, since twelve semitones halve the frequency.
        foley.At(call.beat * kBeat, 0.4f).Brass(Note(call.note - 12), call.beats * kBeat).Slap(2400, 0.05f);
    }
    for (const int note : {-12, 0, 7, 16, 19, 24}) foley.At(kChordTime, 0.4f).Brass(Note(note), 0.8f);
    foley.At(kChordTime, 0.7f).Thump(170, 0.4f).At(kChordTime - 0.05f, 0.2f).Sizzle(1.1f);

    float time = kChordTime;
    for (const int note : {24, 28, 31, 36, 31, 36, 40}) {
        // The time advances before it is used, so the first chime comes at 0.77, just after the
        // chord, and the seventh at 1.25.
        foley.At(time += 0.08f, 0.35f).Strike(Note(note), {1, 2.76f}, 0.4f);
    }
    return foley.Mix({.room = 0.35f, .squash = 1, .peak = 0.8f});
}

SoundRecipe LoseSound() {
    constexpr float kBeat = 0.33f;
    Foley foley(3);
    // Steps down a semitone at a time from Note(2) to Note(0). Each wah starts 2% sharp and sinks
    // onto its note, and 0.27 out of a beat of 0.33 leaves a short gap before the next.
    for (int i = 0; i < 3; ++i) foley.At(float(i) * kBeat).Wah({Note(2 - i) * 1.02f, Note(2 - i)}, 0.27f);
    foley.At(3 * kBeat).Wah({Note(-1), Note(-3)}, 0.9f);
    // The last wah starts at 0.99 and lasts 0.9, so this thud at 2 lands just after it ends.
    foley.At(2, 0.6f).Thump(180, 0.25f).Strike(330, {1, 2.4f}, 0.15f);
    return foley.Mix({.room = 0.25f, .squash = 0.8f, .peak = 0.7f});
}

SoundRecipe AcidSound() {
    Foley foley(4);
    foley.At(0, 0.6f).Thump(230, 0.18f).Slap(1600, 0.2f).Whoosh({3000, 700}, 0.35f);
    foley.At(0.02f, 0.7f).Bubbles(1, 260, 0.02f).At(0.1f, 0.45f).Bubbles(14, 520, 0.85f);
    foley.At(0.08f, 0.25f).Sizzle(1);
    return foley.Mix({.peak = 0.75f});
}

SoundRecipe CrusherSound() {
    Foley foley(5);
    foley.At(0, 0.55f).Motor({92, 58}, 1.7f).At(0.05f, 0.7f).Crumbs(30, 1500, 1.5f);
    for (int bite = 0; bite < 6; ++bite) {
        // Each bite is 14 lower than the one before, from 250 down to 180, while the motor runs on
        // underneath. The bites start a quarter of a second apart, the last at 1.25.
        const float pitch = 250 - 14 * float(bite);
        foley.At(0.25f * float(bite), 0.6f).Thump(pitch, 0.15f).Slap(pitch * 5, 0.07f);
        // Has no At of its own and so belongs to the bite placed on the line before.
        foley.Strike(pitch * 2, {1, 2.7f, 4.1f}, 0.12f);
    }
    return foley.Mix({.peak = 0.8f});
}

SoundRecipe BombSound() {
    return Blast(6, 5000, 1.2f).At(0.25f, 0.35f).Crumbs(14, 1900, 0.9f).Mix(kBlastMastering);
}

SoundRecipe FireballSound() {
    Foley foley = Blast(7, 2600, 1);
    foley.At(0, 0.7f).Whoosh({1800, 400}, 0.7f).At(0.2f, 0.25f).Crumbs(22, 3800, 1);
    return foley.Mix(kBlastMastering);
}

SoundRecipe RocketSound() {
    Foley foley = Blast(8, 8000, 0.9f);
    foley.At(0.01f, 0.4f).Strike(410, {1, 1.47f, 2.9f}, 0.4f).At(0.2f, 0.35f).Crumbs(10, 2600, 0.6f);
    return foley.Mix(kBlastMastering);
}

SoundRecipe GiantThudSound() {
    Foley foley(80);
    foley.Thump(150, 0.45f)
        .Slap(900, 0.12f)
        .At(0.02f, 0.6f)
        .Roar(2200, 0.5f)
        .At(0.12f, 0.4f)
        .Crumbs(9, 1300, 0.5f);
    return foley.Mix(kBlastMastering);
}

SoundRecipe GiantRoarSound() {
    Foley foley(81);
    // The second wah starts at 0.25, before the first has run its 0.45, so the two overlap into
    // one rising and falling roar. The motor starts with the second and lasts as long.
    foley.Wah({95, 165}, 0.45f).At(0.25f).Wah({170, 105}, 1.1f).At(0.25f, 0.7f).Motor({118, 66}, 1.1f);
    foley.At(0.1f, 0.8f).Whoosh({1100, 500}, 1.3f);
    return foley.Mix(kBlastMastering);
}

std::vector<SoundRecipe> PunchSounds() {
    return {Punch(10, 250, 1700), Punch(11, 205, 1250), Punch(12, 290, 2200), Punch(13, 225, 1500),
            Punch(14, 185, 1950)};
}

std::vector<SoundRecipe> WeaponHitSounds() {
    // Leaves out the peak, which therefore keeps the default that Mastering gives it.
    const Foley::Mastering loud{.room = 0.2f, .squash = 2};
    Foley pan = Wallop(20);
    pan.At(0, 1.2f).Strike(520, {1, 1.59f, 2.14f, 2.92f, 4.06f, 5.4f}, 0.6f);
    Foley bonk = Wallop(21);
    bonk.At(0, 2).Strike(610, {1, 2.45f, 3.9f}, 0.17f).At(0.02f, 0.5f).Boing({420, 250}, 22, 0.22f);
    Foley toy = Wallop(22);
    toy.At(0.03f, 0.55f).Squeak({1100, 1900}, 0.12f).At(0.16f, 0.35f).Squeak({1800, 1200}, 0.16f);
    Foley crack = Wallop(23);
    crack.At(0, 1.3f).Strike(880, {1, 1.8f, 3.1f}, 0.1f).At(0.01f, 0.8f).Crumbs(8, 2200, 0.18f);
    return {pan.Mix(loud), bonk.Mix(loud), toy.Mix(loud), crack.Mix(loud)};
}

std::vector<SoundRecipe> ThrowSounds() {
    return {Throw(30, {350, 2200}, {1900, 620}), Throw(31, {450, 2800}, {600, 1750}),
            Throw(32, {300, 1700}, {1500, 480})};
}

std::vector<SoundRecipe> JuicyDeathSounds() { return {Splat(40, 200), Splat(41, 245), Splat(42, 170)}; }

std::vector<SoundRecipe> FallingGroundSounds() { return {Flop(50, 210), Flop(51, 240), Flop(52, 190)}; }

std::vector<SoundRecipe> SpringTrapSounds() { return {Trap(60, 250), Trap(61, 300), Trap(62, 220)}; }

std::vector<SoundRecipe> SpringBoostSounds() {
    return {Boost(70, 150, 15), Boost(71, 185, 18), Boost(72, 125, 13)};
}

}  // namespace dustup
