#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dustup {

/// A bus that sources are routed to.
struct AudioMixerGroup {
    std::string path;  ///< Such as "Master/Effects".
    float decibels = 0;
    std::shared_ptr<const AudioMixerGroup> parent;

    /// The factor that it and the groups above it put on a sound.
    float Gain() const;
};

using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

/// The group "Master", with one level of groups below it. The master's level is exposed as "Volume".
class AudioMixer {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilence = -80;

    AudioMixer();

    void AddGroup(std::string_view name, float decibels = 0);

    /// The groups whose path begins with `path`: the master first, then in the order of adding.
    std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view path) const;

    /// In decibels. Any name but "Volume" throws.
    void SetFloat(std::string_view parameter, float value) { Exposed(parameter) = value; }
    float GetFloat(std::string_view parameter) const { return Exposed(parameter); }

private:
    float& Exposed(std::string_view parameter) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
};

}  // namespace dustup
