#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"

namespace dustup {

/// Where one animator stands in one of its layers.
class LayerPlayback {
public:
    explicit LayerPlayback(const AnimationLayer& layer);

    float wantedWeight;

    const AnimationState* Find(AnimationId name) const;
    void Enter(const AnimationState& next, float fade);
    /// Replaces the pose that the running cross-fade leaves from.
    void SetFadeSource(const Pose& pose) { fadeSource = pose; }
    const AnimationState& State() const { return *state; }

    /// Takes at most one transition and appends the events that it passes to `events`.
    void Advance(float seconds, AnimatorParameters& parameters, std::vector<AnimationId>& events);
    /// Blends the layer into `pose`.
    void Apply(const AnimatorParameters& parameters, Pose& pose);

private:
    void FadeWeight(float seconds);
    void TakeTransition(AnimatorParameters& parameters);
    bool Applies(const AnimationTransition& transition, const AnimatorParameters& parameters) const;
    void RunClip(float seconds, std::vector<AnimationId>& events);

    const AnimationLayer* layer;
    const AnimationState* state;
    float weight;
    float time = 0;
    float speed = 1;
    bool over = false;  ///< The clip has reached its end, or a loop has been round.

    Pose lastPose;
    Pose fadeSource;  ///< A cross-fade leaves from the pose it found, so that it can be interrupted without a
                      ///< jump.
    float fadeLength = 0;
    float fadeTime = 0;
};

}  // namespace dustup
