/*
 * Builds a clip as a list of functions that each write to a pose. The keyframed kinds wrap a curve
 * in such a function and go through `Procedure`, and `Sample` runs the list in order on one pose.
 * A track overwrites what it drives, so the last one added for a bone's position, say, wins.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <utility>

namespace dustup {
namespace {

/// A track that hands each of a curve's values to `write`.
template <class T, class Write>
AnimationClip::Track TrackOf(Curve<T> curve, Write write) {
    return [curve = std::move(curve), write](float time, const AnimatorParameters&, Pose& pose) {
        write(pose, curve.At(time));
    };
}

}  // namespace

AnimationClip AnimationClip::Once(float seconds) {
    AnimationClip clip;
    clip.length = seconds;
    return clip;
}

AnimationClip AnimationClip::Loop(float seconds) {
    AnimationClip clip = Once(seconds);
    // A loop without length is played once instead, since `LayerPlayback::RunClip` would go round
    // it forever.
    clip.loops = seconds > 0;
    return clip;
}

AnimationClip& AnimationClip::Move(int bone, Curve<Vec3> offsets) {
    // A bone out of range throws when the clip is sampled, not here.
    return Procedure(TrackOf(std::move(offsets),
                             [bone](Pose& pose, Vec3 offset) { pose.bones.at(bone).position = offset; }));
}

AnimationClip& AnimationClip::Rotate(int bone, Curve<Vec3> eulerDegrees) {
    return Procedure(TrackOf(std::move(eulerDegrees), [bone](Pose& pose, Vec3 angles) {
        pose.bones.at(bone).rotation = Euler(angles);
    }));
}

AnimationClip& AnimationClip::Scale(int bone, Curve<Vec3> factors) {
    return Procedure(
        TrackOf(std::move(factors), [bone](Pose& pose, Vec3 factor) { pose.bones.at(bone).scale = factor; }));
}

AnimationClip& AnimationClip::Value(int slot, Curve<float> values) {
    return Procedure(
        TrackOf(std::move(values), [slot](Pose& pose, float value) { pose.values.at(slot) = value; }));
}

AnimationClip& AnimationClip::Poses(Curve<Pose> poses) {
    // Replaces the whole pose, including what earlier tracks wrote, so it belongs before any track
    // meant to adjust it.
    return Procedure(TrackOf(std::move(poses), [](Pose& pose, const Pose& key) { pose = key; }));
}

AnimationClip& AnimationClip::Procedure(Track track) {
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::EventAt(float time, AnimationId name) {
    // Playback never gets past the length, so a later cue would not be reached: on a clip of 0.4
    // seconds, 0.5 becomes 0.4.
    cues.push_back({std::clamp(time, 0.f, length), name});
    return *this;
}

void AnimationClip::Sample(float time, const AnimatorParameters& parameters, Pose& pose) const {
    for (const Track& track : tracks) track(time, parameters, pose);
}

}  // namespace dustup
