#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace dustup {

/// Plays clips from its object, in real time. Its fields also act on what is already playing, and everything
/// stops when it is switched off.
class AudioSource : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    AudioMixerGroupPtr outputGroup;

    /// At 0 it sounds the same everywhere. At 1 it fades linearly from `minDistance` to silence at
    /// `maxDistance`.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 100;

    /// Plays `clip` from its start, in place of an earlier `Play`.
    void Play();
    /// Plays a clip once, over whatever is playing. A null clip plays nothing.
    void PlayOneShot(const AudioClipPtr& oneShot);
    void Stop();

    /// Counts one-shots. The answer is the same with and without a sound device.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace dustup
