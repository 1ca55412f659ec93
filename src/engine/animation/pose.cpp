/*
 * Mixes two poses bone by bone and value by value, turning rotations along the arc between them.
 */
#include "engine/animation/pose.h"

namespace dustup {

Pose Blend(const Pose& from, const Pose& to, float weight) {
    // Weights outside 0 to 1 return an end pose unchanged, so a blend never overshoots.
    if (weight <= 0) return from;
    if (weight >= 1) return to;

    Pose pose;
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        pose.bones[i].position = Lerp(from.bones[i].position, to.bones[i].position, weight);
        pose.bones[i].rotation = Slerp(from.bones[i].rotation, to.bones[i].rotation, weight);
        pose.bones[i].scale = Lerp(from.bones[i].scale, to.bones[i].scale, weight);
    }
    for (size_t i = 0; i < pose.values.size(); ++i) {
        pose.values[i] = Lerp(from.values[i], to.values[i], weight);
    }
    return pose;
}

}  // namespace dustup
