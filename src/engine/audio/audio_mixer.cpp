/*
 * Keeps a master group and the groups below it, and turns their decibel levels into gain factors.
 * Each added group points at the master, so a later change to the master's level reaches them all.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace dustup {

float AudioMixerGroup::Gain() const {
    // At -20 decibels this gives 0.1, and under a master also at -20 the product is 0.01.
    const float own = decibels > AudioMixer::kSilence ? std::pow(10.f, decibels / 20) : 0;
    return parent ? own * parent->Gain() : own;
}

AudioMixer::AudioMixer() : groups{std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Master"})} {}

void AudioMixer::AddGroup(std::string_view name, float decibels) {
    const AudioMixerGroup group{fmt::format("{}/{}", groups.front()->path, name), decibels, groups.front()};
    groups.push_back(std::make_shared<AudioMixerGroup>(group));
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view path) const {
    std::vector<AudioMixerGroupPtr> matching;
    for (const auto& group : groups) {
        // A plain prefix test, so "Master/Eff" finds "Master/Effects".
        if (group->path.starts_with(path)) matching.push_back(group);
    }
    return matching;
}

float& AudioMixer::Exposed(std::string_view parameter) const {
    if (parameter != "Volume") throw std::invalid_argument(fmt::format("the mixer has no {}", parameter));
    return groups.front()->decibels;
}

}  // namespace dustup
