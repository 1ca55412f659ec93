/*
 * Picks a source's output group by its sound type, and opens or silences the whole mixer.
 */
#include "game/presentation/sound/mixer_groups.h"

namespace dustup {

void MixerGroups::SetMixer(SoundType soundType, AudioSource& src) const {
    // The master itself comes first.
    const std::vector<AudioMixerGroupPtr> groups = MasterMixer.FindMatchingGroups("Master");
    // Skips the master: `effect` is 0 and takes group 1, `ambient` takes group 2. Without such a
    // group the source keeps its output.
    const size_t index = 1 + static_cast<size_t>(soundType);
    if (index < groups.size()) src.outputGroup = groups[index];
}

void MixerGroups::RestrictMaster(bool active) {
    MasterMixer.SetFloat("Volume", active ? 0 : AudioMixer::kSilence);
}

}  // namespace dustup
