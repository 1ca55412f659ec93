#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace dustup {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Keeps track of what is playing by the engine's own clock, and passes it on to a device if one is open.
class AudioSystem : public Subsystem<AudioSystem> {
public:
    /// With every voice busy, a new sound takes the one that is nearest its end.
    static constexpr int kVoiceCount = 32;

    AudioSystem();
    ~AudioSystem();

    /// Opens the machine's speakers. Where there are none it says so, and the game goes on in silence.
    void OpenDevice();
    /// Opens a device that mixes only into `Record`.
    void OpenLoopback();
    /// The next stretch of a loopback device's mix at `kSampleRate`: x is the left ear and y the right.
    std::vector<Vec2> Record(float seconds);

    /// Has the clip synthesised in one of the next frames, so that its first play does not have to.
    void Preload(const AudioClipPtr& clip);

    void Update(float realSeconds);

    Event<AudioSource&, const AudioClip&> clipStarted;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Playback { Main, OneShot };

    struct Voice {
        Ref<AudioSource> source;  ///< Null while the voice is free.
        Playback playback = Playback::OneShot;
        bool looping = false;
        float remaining = 0;  ///< Seconds of the clip.
    };

    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    void Start(AudioSource& source, const AudioClipPtr& clip, Playback playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    int ChooseVoice(const AudioSource& source, Playback playback) const;

    std::array<Voice, kVoiceCount> voices;
    RefList<AudioListener> listeners;
    Vec3 ears = kZero;  ///< Stays put while there is no listener.
    std::vector<AudioClipPtr> preloads;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace dustup
