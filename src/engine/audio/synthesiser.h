#pragma once

#include <cstdint>
#include <vector>

namespace dustup {

inline constexpr int kSampleRate = 44100;

/// A frequency in hertz that starts at `from` and is nearly at `to` after `time` seconds.
struct Glide {
    float from = 440;
    float to = from;
    float time = 0.1f;
};

/// Loudness over time, in seconds: a straight rise, a plateau, and a fall that dies away like a struck thing.
struct Envelope {
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.1f;

    float Length() const { return attack + hold + decay; }
};

/// A regular swing, `rate` times a second, by the fraction `depth`.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

struct SoundFilter {
    enum class Pass { All, Low, Band, High };

    Pass pass = Pass::All;
    Glide cutoff;
    float resonance = 0.7f;  ///< 0.7 is flat; at 5 the cutoff is heard as a pitch.
};

SoundFilter LowPass(Glide cutoff, float resonance = 0.7f);
SoundFilter BandPass(Glide centre, float resonance = 1);
SoundFilter HighPass(Glide cutoff, float resonance = 0.7f);

/// One voice of a sound: an oscillator through a filter, an envelope and a soft overdrive.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float start = 0;  ///< Seconds into the sound.
    float gain = 1;   ///< Only its ratio to the other layers matters.
    Glide pitch;
    Envelope envelope;
    SoundFilter filter;
    Wobble vibrato;
    Wobble tremolo;
    float drive =
        0;  ///< 0 is clean. About 3 gives a low thump the overtones that a phone's speaker can play.
};

/// A whole sound as data: cheap to build and to keep, and the same samples on every run.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float room = 0;      ///< Level of a short reverberation, 0 to about 0.5.
    float squash = 0;    ///< Rounds off the peaks of the mix, for loudness; 0 to about 3.
    float peak = 0.85f;  ///< The loudest sample of the result, so nothing can clip.
    uint64_t seed = 1;

    void Add(const SoundLayer& layer) { layers.push_back(layer); }
    /// Seconds, known without synthesising.
    float Length() const;
};

/// Mono samples at kSampleRate that start and end in silence.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace dustup
