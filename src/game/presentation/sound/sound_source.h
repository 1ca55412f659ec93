#pragma once

#include "engine/audio/audio_source.h"

namespace dustup {

/// Mix this into a component that plays sounds of its own.
class ISoundSource {
public:
    virtual ~ISoundSource() = default;

    Ref<AudioSource> source;

    /// Makes `source` if need be, then calls `SoundManager::AcceptSubscribtion`.
    virtual void SubscribeToSoundManager() = 0;
};

}  // namespace dustup
