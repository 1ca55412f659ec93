/*
 * Renders a sound recipe into mono samples. Each layer runs an oscillator through a filter, an
 * envelope and an overdrive, and is added to one shared mix. The mix then gets its room, squash,
 * rumble filter, final level and fade, in that order. All noise layers draw from one generator
 * seeded by the recipe, so the order of the layers affects the samples.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kRoomTail = 0.25f;
constexpr float kFadeOut = 0.01f;
constexpr float kRumbleCutoff = 35;

/// Pitch, cutoff and loudness are worked out once for this many samples.
constexpr size_t kControlBlock = 16;

size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

float FrequencyAt(const Glide& glide, float time) {
    constexpr float kSettling = 3;
    // Moves evenly in pitch rather than in hertz, so both ends must be above 0. At `time` the
    // exponent is down to e^-3, about 0.05: a glide from 880 to 440 has reached about 455.
    return glide.to * std::pow(glide.from / glide.to, std::exp(-kSettling * time / glide.time));
}

float LevelAt(const Envelope& envelope, float time) {
    constexpr float kSteepness = 3.5f;
    // An attack of 0 never gets to this division, as time is not negative.
    if (time < envelope.attack) return time / envelope.attack;
    const float fall = Clamp01((time - envelope.attack - envelope.hold) / envelope.decay);
    // The exponential alone would stop at about 0.03 and click; the second factor brings it to
    // exactly 0 at the end of the decay.
    return std::exp(-kSteepness * fall) * (1 - fall * fall);
}

float SwingAt(const Wobble& wobble, float time) {
    return wobble.depth * std::sin(kTurn * wobble.rate * time);
}

float Overdrive(float sample, float drive) {
    // Dividing by tanh(drive) keeps 1 at 1 while lifting what is below: at a drive of 3, 0.5
    // becomes about 0.91.
    return drive > 0 ? std::tanh(sample * drive) / std::tanh(drive) : sample;
}

class Oscillator {
public:
    Oscillator(Waveform wave, Random& noise) : wave(wave), noise(noise) {}

    /// `step` is the frequency in cycles a sample.
    float Next(float step) {
        const float sample = Sample(step);
        phase += step;
        // Keeps the phase from 0 up to 1, which the wave shapes below rely on.
        phase -= std::floor(phase);
        return sample;
    }

private:
    float Sample(float step) {
        switch (wave) {
            case Waveform::Sine: return std::sin(kTurn * phase);
            case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            case Waveform::Saw: return Saw(phase, step);
            // Two saws half a cycle apart: at phase 0.25 this is -0.5 - 0.5 = -1, and at 0.75 it
            // is 1. Both jumps get the saw's rounding.
            case Waveform::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
            case Waveform::Noise: return noise.Range(-1.f, 1.f);
        }
        return 0;
    }

    /// Rounds the jump over a sample on each side, or high notes would alias.
    static float Saw(float phase, float step) {
        // Right at the jump, phase 0, the correction is 1 and the result 0, midway between the two
        // ends. Farther than one step from the jump both terms are 0.
        const float after = std::max(1 - phase / step, 0.0f);
        const float before = std::max(1 - (1 - phase) / step, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    Waveform wave;
    Random& noise;
    float phase = 0;
};

/// Two poles, and stable however fast its cutoff moves.
class StateVariableFilter {
public:
    explicit StateVariableFilter(const SoundFilter& settings)
        : settings(settings), damping(1 / settings.resonance) {}

    void Tune(float time) {
        // The tangent grows without bound towards half the sample rate, so cutoffs must stay below
        // 22050 Hz.
        warp = std::tan(kPi * FrequencyAt(settings.cutoff, time) * kSampleTime);
        // Solves the filter's feedback within the same sample, which is why Next needs no delayed
        // output.
        scale = 1 / (1 + warp * (warp + damping));
    }

    float Next(float input) {
        if (settings.pass == SoundFilter::Pass::All) return input;
        const float band = scale * (bandState + warp * (input - lowState));
        const float low = lowState + warp * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (settings.pass == SoundFilter::Pass::Low) return low;
        // The high band is what is left of the input once the other two are taken out.
        return settings.pass == SoundFilter::Pass::Band ? band : input - damping * band - low;
    }

private:
    SoundFilter settings;
    float damping;
    float warp = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

void MixLayer(const SoundLayer& layer, Random& noise, std::span<float> mix) {
    Oscillator oscillator(layer.wave, noise);
    StateVariableFilter filter(layer.filter);
    // Keeps the writes inside the mix, however start and length were rounded.
    const size_t count = std::min(SampleCount(layer.envelope.Length()), mix.size());
    float level = 0;
    for (size_t first = 0; first < count; first += kControlBlock) {
        // Values are taken at the block's end, and the level climbs to its goal in a straight
        // line, so blocks join without steps. With an attack of 0.001 seconds the first goal is
        // about 0.36.
        const float time = float(first + kControlBlock) * kSampleTime;
        const float step = FrequencyAt(layer.pitch, time) * (1 + SwingAt(layer.vibrato, time)) * kSampleTime;
        const float goal = LevelAt(layer.envelope, time) * (1 + SwingAt(layer.tremolo, time));
        const float rise = (goal - level) / kControlBlock;
        filter.Tune(time);
        for (size_t i = first; i < std::min(first + kControlBlock, count); ++i) {
            // The envelope comes before the overdrive, so a layer distorts less as it dies away.
            mix[i] += layer.gain * Overdrive(level * filter.Next(oscillator.Next(step)), layer.drive);
            level += rise;
        }
    }
}

/// Dull echoes off four walls, at distances that share no rhythm.
void AddRoom(float level, std::vector<float>& mix) {
    constexpr float kFeedback = 0.55f;
    constexpr float kBrightness = 0.35f;
    // Each delay line is fed from this copy; fed from the mix, later lines would echo the earlier
    // ones.
    const std::vector<float> dry = mix;
    for (const size_t delay : {1049u, 1361u, 1693u, 2053u}) {
        std::vector<float> line(delay);
        float echo = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            float& slot = line[i % delay];
            // The slot still holds what was written `delay` samples ago, so it must be read before
            // it is overwritten. Following it only part of the way dulls the echo on each pass.
            echo += (slot - echo) * kBrightness;
            // Feedback below 1 makes the echoes die out.
            slot = dry[i] + echo * kFeedback;
            mix[i] += echo * level / 2;
        }
    }
}

void RemoveRumble(std::vector<float>& mix) {
    StateVariableFilter filter(HighPass({kRumbleCutoff}));
    // This cutoff does not glide, so tuning once is enough.
    filter.Tune(0);
    for (float& sample : mix) sample = filter.Next(sample);
}

void Normalise(float peak, std::vector<float>& mix) {
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A silent mix stays as it is instead of being divided by 0.
    if (loudest == 0) return;
    for (float& sample : mix) sample *= peak / loudest;
}

void FadeOut(std::vector<float>& mix) {
    const size_t count = std::min(SampleCount(kFadeOut), mix.size());
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= float(i) / float(count);
}

}  // namespace

SoundFilter LowPass(Glide cutoff, float resonance) { return {SoundFilter::Pass::Low, cutoff, resonance}; }

SoundFilter BandPass(Glide centre, float resonance) { return {SoundFilter::Pass::Band, centre, resonance}; }

SoundFilter HighPass(Glide cutoff, float resonance) { return {SoundFilter::Pass::High, cutoff, resonance}; }

float SoundRecipe::Length() const {
    float length = 0;
    for (const SoundLayer& layer : layers) length = std::max(length, layer.start + layer.envelope.Length());
    // The extra time gives the echoes room to ring on after the last layer ends.
    return room > 0 ? length + kRoomTail : length;
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> mix(SampleCount(recipe.Length()));
    Random noise(recipe.seed);
    for (const SoundLayer& layer : recipe.layers) {
        // Length covers every layer's end, so a start lies within the mix.
        MixLayer(layer, noise, std::span(mix).subspan(SampleCount(layer.start)));
    }
    if (recipe.room > 0) AddRoom(recipe.room, mix);

    // Brings the peak to 1 first, so that squash acts alike however loud the layers add up.
    Normalise(1, mix);
    for (float& sample : mix) sample = Overdrive(sample, recipe.squash);
    RemoveRumble(mix);
    // The squash and the rumble filter have shifted the peak, so it is set again; the fade after
    // it can only lower samples.
    Normalise(recipe.peak, mix);
    FadeOut(mix);
    return mix;
}

}  // namespace dustup
