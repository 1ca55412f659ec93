#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator_parameters.h"
#include "engine/animation/curve.h"
#include "engine/animation/pose.h"

namespace dustup {

/// A motion: keyframed tracks, functions of time, or both, applied in the order they were added.
///
///     AnimationClip::Once(0.4f).Value(0, {{0, 1}, {0.4f, 0, Ease::InQuad}}).EventAt(0.4f, "Closed")
class AnimationClip {
public:
    /// Changes `pose`, which arrives as the layers below left it. `time` is in seconds, within the clip.
    using Track = std::function<void(float time, const AnimatorParameters& parameters, Pose& pose)>;

    struct Cue {
        float time;
        AnimationId name;
    };

    /// Changes nothing and is over at once.
    AnimationClip() = default;
    /// Holds its last pose once `seconds` have passed.
    static AnimationClip Once(float seconds);
    static AnimationClip Loop(float seconds);

    AnimationClip& Move(int bone, Curve<Vec3> offsets);
    AnimationClip& Rotate(int bone, Curve<Vec3> eulerDegrees);
    AnimationClip& Scale(int bone, Curve<Vec3> factors);
    AnimationClip& Value(int slot, Curve<float> values);
    AnimationClip& Poses(Curve<Pose> poses);
    AnimationClip& Procedure(Track track);
    /// The animator raises `name` each time playback passes `time`, from 0 to the length.
    AnimationClip& EventAt(float time, AnimationId name);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<Cue>& Cues() const { return cues; }
    void Sample(float time, const AnimatorParameters& parameters, Pose& pose) const;

private:
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

}  // namespace dustup
