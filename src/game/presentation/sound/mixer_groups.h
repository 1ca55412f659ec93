#pragma once

#include "engine/audio/audio_source.h"

namespace dustup {

/// Routes sources through the game's mixer, and holds its master switch.
class MixerGroups : public Component {
public:
    enum class SoundType { effect, ambient };

    /// Has a group for each `SoundType`, in that order.
    AudioMixer MasterMixer;

    void SetMixer(SoundType soundType, AudioSource& src) const;
    /// False mutes everything.
    void RestrictMaster(bool active);
};

}  // namespace dustup
