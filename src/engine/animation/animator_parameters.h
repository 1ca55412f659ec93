#pragma once

#include <vector>

#include "engine/animation/animation_id.h"

namespace dustup {

/// The numbers that steer an animator. Ints, bools and triggers are kept as floats; one never set reads 0.
class AnimatorParameters {
public:
    AnimatorParameters() { entries.reserve(kUsualCount); }

    float Get(AnimationId name) const {
        for (const Entry& entry : entries) {
            if (entry.name == name) return entry.value;
        }
        return 0;
    }

    void Set(AnimationId name, float value) {
        for (Entry& entry : entries) {
            if (entry.name != name) continue;
            entry.value = value;
            return;
        }
        entries.push_back({name, value});
    }

private:
    static constexpr size_t kUsualCount = 16;

    struct Entry {
        AnimationId name;
        float value;
    };
    std::vector<Entry> entries;
};

}  // namespace dustup
