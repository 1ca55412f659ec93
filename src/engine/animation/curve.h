#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/base/ease.h"

namespace dustup {

/// Keyframes of a float, a Vec3 or a whole Pose, in order of time. It holds its end values outside them.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
    };

    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    T At(float time) const {
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time >= to.time) continue;
            return Mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys.back().value;
    }

private:
    static T Mix(const T& from, const T& to, float weight) {
        if constexpr (std::is_same_v<T, Pose>) {
            return Blend(from, to, weight);
        } else {
            return from + (to - from) * weight;
        }
    }

    std::vector<Key> keys;
};

}  // namespace dustup
