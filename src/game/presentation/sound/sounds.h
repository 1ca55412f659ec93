#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace dustup {

/// One row of the sound manager's table.
struct Sounds {
    std::string name;
    AudioClipPtr Clip;
    float Volume = 1;
    float Pitch = 1;
    Ref<AudioSource> Source;  ///< Made by the manager.
    bool PlayOnAwake = false;
    bool loop = false;
};

}  // namespace dustup
