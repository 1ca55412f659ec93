#pragma once

#include <initializer_list>

#include "engine/audio/synthesiser.h"
#include "engine/base/random.h"

namespace dustup {

/// Builds a sound from the ingredients of a cartoon's sound stage. Times are seconds, pitches hertz.
///
///     Foley(seed).Thump(190, 0.2f).Slap(1800, 0.07f).At(0.05f, 0.3f).Squeak({900, 1400}, 0.1f).Mix({...})
class Foley {
public:
    struct Mastering {
        float room = 0.12f;
        float squash = 1.6f;
        float peak = 0.85f;
    };

    /// The seed picks the noise and scatters bubbles and crumbs.
    explicit Foley(int seed);

    /// What is added next starts at `time`, at the level `gain`.
    Foley& At(float time, float gain = 1);

    /// The weight of a blow: an overdriven drum whose pitch drops to a third.
    Foley& Thump(float pitch, float length);
    /// The crack of a blow.
    Foley& Slap(float pitch, float length);
    /// Air rushing past, loudest a third of the way through.
    Foley& Whoosh(Glide pitch, float length);
    /// A blast that darkens as it dies.
    Foley& Roar(float brightness, float length);
    Foley& Sizzle(float length);
    /// Something wet being squeezed.
    Foley& Squelch(Glide pitch, float length);
    /// A slide whistle or a rubber toy.
    Foley& Squeak(Glide pitch, float length);
    /// A plucked spring that shakes `rate` times a second.
    Foley& Boing(Glide pitch, float rate, float length);
    /// A struck solid that rings at these multiples of its pitch; the higher ones die first.
    Foley& Strike(float pitch, std::initializer_list<float> overtones, float length);
    Foley& Brass(float pitch, float length);
    /// A trombone with a plunger in it.
    Foley& Wah(Glide pitch, float length);
    Foley& Motor(Glide pitch, float length);
    /// Bubbles, or crumbs, around `pitch`, thinning out over `length`.
    Foley& Bubbles(int count, float pitch, float length);
    Foley& Crumbs(int count, float pitch, float length);

    SoundRecipe Mix(const Mastering& mastering);

private:
    /// The layer's start and gain are taken relative to At().
    Foley& Add(SoundLayer layer);

    SoundRecipe recipe;
    Random scatter;
    float cue = 0;
    float level = 1;
};

}  // namespace dustup
