/*
 * Plays synthesised clips on OpenAL sources, one for each voice index. Play fetches the clip's
 * buffer through Load, which synthesises it if needed, then applies the mix and starts the source.
 */
#include "engine/audio/detail/audio_device.h"

#include <cstdint>

#include "engine/base/lists.h"

namespace dustup {

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const ALCint* attributes, int voiceCount) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<AudioDevice>(device, context, voiceCount);
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, int voiceCount)
    : device(device), context(context), voices(voiceCount) {
    alcMakeContextCurrent(context);
    // The gain in a VoiceMix already includes the fade with distance.
    alDistanceModel(AL_NONE);
    alGenSources(voiceCount, voices.data());
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, as OpenAL will not delete a buffer that a source still uses.
    alDeleteSources(Count(voices), voices.data());
    for (const LoadedClip& each : loaded) alDeleteBuffers(1, &each.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint AudioDevice::Load(const AudioClipPtr& clip) {
    for (const LoadedClip& each : loaded) {
        // Compares pointers, so two clips with equal recipes get a buffer each.
        if (each.clip == clip) return each.buffer;
    }

    const std::vector<float> samples = Synthesise(clip->Recipe());
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return static_cast<int16_t>(sample * INT16_MAX); });

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), Count(std::as_bytes(std::span(pcm))), kSampleRate);
    loaded.push_back({clip, buffer});
    return buffer;
}

void AudioDevice::Play(int voice, const AudioClipPtr& clip, bool loop, const VoiceMix& mix) {
    // OpenAL refuses to change the buffer of a playing source.
    Stop(voice);
    alSourcei(voices[voice], AL_BUFFER, static_cast<ALint>(Load(clip)));
    alSourcei(voices[voice], AL_LOOPING, loop);
    Tune(voice, mix);
    alSourcePlay(voices[voice]);
}

void AudioDevice::Tune(int voice, const VoiceMix& mix) {
    // OpenAL's stereo pair stands 30 degrees to either side of -z.
    const float bearing = mix.pan * Radians(30);
    alSourcef(voices[voice], AL_GAIN, mix.gain);
    alSourcef(voices[voice], AL_PITCH, mix.pitch);
    // A point on the unit circle: a pan of 0.7 is 21 degrees, or about (0.36, 0, -0.93).
    alSource3f(voices[voice], AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
}

void AudioDevice::Stop(int voice) { alSourceStop(voices[voice]); }

}  // namespace dustup
