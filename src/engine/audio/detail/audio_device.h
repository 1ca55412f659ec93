#pragma once

#include <memory>
#include <span>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace dustup {

struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1 on the left to 1 on the right.
};

/// An OpenAL device with a fixed number of voices. Its limiter keeps a pile of loud sounds from clipping.
class AudioDevice {
public:
    /// Both give null if the device cannot be opened.
    static std::unique_ptr<AudioDevice> OpenSpeakers(int voiceCount);
    static std::unique_ptr<AudioDevice> OpenLoopback(int voiceCount);

    AudioDevice(ALCdevice* device, ALCcontext* context, int voiceCount);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The clip's buffer, which is synthesised at the first call and kept for as long as the device.
    ALuint Load(const AudioClipPtr& clip);

    void Play(int voice, const AudioClipPtr& clip, bool loop, const VoiceMix& mix);
    void Tune(int voice, const VoiceMix& mix);
    void Stop(int voice);
    void SetPaused(bool paused);

    /// Only for a loopback device.
    void Render(std::span<Vec2> frames);

private:
    struct LoadedClip {
        AudioClipPtr clip;
        ALuint buffer;
    };

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes, int voiceCount);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<ALuint> voices;
    std::vector<LoadedClip> loaded;
};

}  // namespace dustup
