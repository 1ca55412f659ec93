/*
 * Builds a sound recipe by stacking synthesiser layers. Each ingredient turns a few arguments into
 * one or more layers, mostly with times that are fractions of its length, and passes them to Add,
 * which shifts and scales them by the last At. Random values come from one generator in the order
 * of the calls, so the same seed and chain give the same recipe, while a new scattered ingredient
 * changes those after it. Mix ends the chain.
 */
#include "content/sounds/foley.h"

#include <utility>

namespace dustup {

// The recipe's seed is the first draw; a draw put before it would change every existing sound.
Foley::Foley(int seed) : scatter(seed) { recipe.seed = scatter.Bits(); }

// The time counts from the start of the sound, not from the previous cue, and holds until the next
// At. Leaving out the gain sets it back to 1.
Foley& Foley::At(float time, float gain) {
    cue = time;
    level = gain;
    return *this;
}

// Thump(190, 0.2f) drops from 190 to 63 Hz in 0.1 s, under a burst of noise whose band slides from
// 760 to 285 Hz.
Foley& Foley::Thump(float pitch, float length) {
    Add({.gain = 0.45f, .pitch = {pitch, pitch / 3, length / 2}, .envelope = {.decay = length}, .drive = 3});
    return Add({.wave = Waveform::Noise,
                .gain = 1.6f,
                .envelope = {.decay = length * 0.7f},
                .filter = BandPass({pitch * 4, pitch * 1.5f, length / 2}, 1.5f)});
}

Foley& Foley::Slap(float pitch, float length) {
    // A click of 15 ms that ignores both arguments; the pitch shapes only the layer below, which
    // for 1800 sweeps from 2520 down to 1080 Hz.
    Add({.wave = Waveform::Noise, .gain = 0.5f, .envelope = {.decay = 0.015f}, .filter = HighPass({3000})});
    return Add({.wave = Waveform::Noise,
                .envelope = {.hold = length / 8, .decay = length},
                .filter = BandPass({pitch * 1.4f, pitch * 0.6f, length}, 1.4f),
                .drive = 3});
}

Foley& Foley::Whoosh(Glide pitch, float length) {
    // Replaces whatever time the caller's glide had, as the other ingredients that take a glide do
    // too.
    pitch.time = length;
    // The three shares add up to the length, with the peak from 0.3 to 0.35 of it.
    const Envelope swell{.attack = length * 0.3f, .hold = length * 0.05f, .decay = length * 0.65f};
    Add({.wave = Waveform::Noise, .envelope = swell, .filter = BandPass(pitch, 3.5f)});
    return Add({.wave = Waveform::Noise,
                .gain = 1.2f,
                .envelope = swell,
                .filter = LowPass({pitch.from / 2, pitch.to / 2, length}),
                .tremolo = {22, 0.35f}});
}

Foley& Foley::Roar(float brightness, float length) {
    return Add({.wave = Waveform::Noise,
                .envelope = {.attack = 0.004f, .hold = length / 12, .decay = length},
                .filter = LowPass({brightness, 260, length * 0.8f}, 1.1f),
                .tremolo = {17, 0.25f},
                .drive = 6});
}

Foley& Foley::Sizzle(float length) {
    return Add({.wave = Waveform::Noise,
                .envelope = {.attack = length / 10, .hold = length / 5, .decay = length * 0.7f},
                .filter = BandPass({7000, 4500, length}, 1.2f),
                .tremolo = {31, 0.3f}});
}

Foley& Foley::Squelch(Glide pitch, float length) {
    pitch.time = length;
    const Envelope squeeze{.attack = 0.004f, .hold = length / 4, .decay = length * 0.75f};
    // Two resonances, the upper one at 2.3 times the pitch with a gain of 0.3 against 0.7. Each
    // draws its own tremolo rate, so they flutter apart.
    for (const float formant : {1.0f, 2.3f}) {
        Add({.wave = Waveform::Noise,
             .gain = 0.7f / formant,
             .envelope = squeeze,
             .filter = BandPass({pitch.from * formant, pitch.to * formant, length}, 7),
             .tremolo = {scatter.Range(38.f, 56.f), 0.7f},
             .drive = 1.5f});
    }
    return *this;
}

Foley& Foley::Squeak(Glide pitch, float length) {
    pitch.time = length;
    return Add({.wave = Waveform::Triangle,
                .pitch = pitch,
                .envelope = {.attack = length / 8, .hold = length / 3, .decay = length / 2},
                .filter = LowPass({6000}),
                .vibrato = {19, 0.025f}});
}

Foley& Foley::Boing(Glide pitch, float rate, float length) {
    // The slide ends before the sound does, which leaves the spring shaking on its last note.
    pitch.time = length * 0.7f;
    const Envelope pluck{.attack = 0.003f, .hold = length / 6, .decay = length};
    Add({.gain = 0.6f, .pitch = pitch, .envelope = pluck, .vibrato = {rate, 0.16f}, .drive = 1.5f});
    return Add({.wave = Waveform::Saw,
                .gain = 0.3f,
                .pitch = pitch,
                .envelope = pluck,
                .filter = BandPass({pitch.from * 2.5f, pitch.to * 6, length}, 5),
                .vibrato = {rate, 0.16f}});
}

Foley& Foley::Strike(float pitch, std::initializer_list<float> overtones, float length) {
    float share = 1;
    for (const float overtone : overtones) {
        Add({.gain = share / 2,
             .pitch = {pitch * overtone * 1.03f, pitch * overtone, 0.02f},
             .envelope = {.decay = length * share},
             .tremolo = {scatter.Range(3.f, 8.f), 0.2f}});
        // Falls with the place in the list, not with the overtone's value, so overtones must be
        // listed from low to high for the high ones to die first. The shares run 1, 0.76, 0.58 and
        // set both loudness and decay.
        share *= 0.76f;
    }
    return *this;
}

Foley& Foley::Brass(float pitch, float length) {
    // Two saws slightly out of tune beat against each other: at 440 Hz they are some 3 Hz apart.
    // Both slide up from 5% below the note.
    for (const float detune : {0.997f, 1.004f}) {
        Add({.wave = Waveform::Saw,
             .gain = 0.4f,
             .pitch = {pitch * 0.95f, pitch * detune, 0.04f},
             .envelope = {.attack = 0.015f, .hold = length * 0.7f, .decay = 0.08f + length * 0.6f},
             .filter = LowPass({pitch * 1.5f, pitch * 6, 0.06f}, 1.2f),
             .vibrato = {6, 0.005f}});
    }
    return *this;
}

Foley& Foley::Wah(Glide pitch, float length) {
    // The glide lasts longer than the sound, so its end isn't reached: at a length of 1 s the
    // envelope is over after 1.19 s of a 2 s glide.
    pitch.time = length * 2;
    for (const float octave : {1.0f, 0.502f}) {
        Add({.wave = Waveform::Saw,
             .gain = octave / 2,
             .pitch = {pitch.from * octave, pitch.to * octave, pitch.time},
             .envelope = {.attack = 0.04f, .hold = length * 0.65f, .decay = length / 2},
             .filter = LowPass({300, 1500, 0.25f}, 4),
             .vibrato = {6.5f, 0.028f * length}});
    }
    return *this;
}

Foley& Foley::Motor(Glide pitch, float length) {
    pitch.time = length;
    return Add({.wave = Waveform::Square,
                .gain = 0.5f,
                .pitch = pitch,
                .envelope = {.attack = 0.05f, .hold = length * 0.65f, .decay = length * 0.35f},
                .filter = BandPass({pitch.from * 9, pitch.to * 9, length}, 1.5f),
                .vibrato = {9, 0.07f},
                .tremolo = {13, 0.5f},
                .drive = 2});
}

Foley& Foley::Bubbles(int count, float pitch, float length) {
    for (int i = 0; i < count; ++i) {
        // Each bubble falls at random within its own slot, so they keep their order and spread
        // over the whole length. With 4 bubbles, the third one and a draw of 0.5 give 0.625, and
        // so a gain of 0.53. A count of 0 adds nothing and never gets to the division.
        const float progress = (float(i) + scatter.Value()) / float(count);
        const float note = pitch * scatter.Range(0.6f, 1.6f);
        Add({.start = length * progress,
             .gain = 1 - 0.75f * progress,
             .pitch = {note, note * 2.4f, 0.14f},
             .envelope = {.attack = 0.004f, .decay = scatter.Range(0.04f, 0.09f)}});
    }
    return *this;
}

// Spread in slots as bubbles are, but made of noise in narrow bands between 0.5 and 1.8 times the
// pitch.
Foley& Foley::Crumbs(int count, float pitch, float length) {
    for (int i = 0; i < count; ++i) {
        const float progress = (float(i) + scatter.Value()) / float(count);
        Add({.wave = Waveform::Noise,
             .start = length * progress,
             .gain = 1 - 0.8f * progress,
             .envelope = {.decay = scatter.Range(0.02f, 0.06f)},
             .filter = BandPass({pitch * scatter.Range(0.5f, 1.8f)}, 4)});
    }
    return *this;
}

SoundRecipe Foley::Mix(const Mastering& mastering) {
    recipe.room = mastering.room;
    recipe.squash = mastering.squash;
    recipe.peak = mastering.peak;
    // Moves the recipe out, so this must be the last call on a Foley.
    return std::move(recipe);
}

Foley& Foley::Add(SoundLayer layer) {
    // Adds to the layer's own start: a bubble at 0.3 s after At(0.05f, 0.5f) begins at 0.35 s with
    // half its gain.
    layer.start += cue;
    layer.gain *= level;
    recipe.Add(layer);
    return *this;
}

}  // namespace dustup
