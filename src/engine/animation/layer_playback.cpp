/*
 * Runs one layer's state machine. `Advance` fades the weight, takes a transition, then moves the
 * clip on and collects its events; `Apply` samples the clip, mixes in any running cross-fade and
 * blends the result over the layers below. `Apply` also remembers that result, from which the next
 * `Enter` fades.
 */
#include "engine/animation/layer_playback.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/random.h"

namespace dustup {

// Keeps pointers into the layer, which must outlive this object and have at least one state.
LayerPlayback::LayerPlayback(const AnimationLayer& layer)
    : wantedWeight(layer.weight), layer(&layer), state(&layer.states.at(0)), weight(layer.weight) {}

const AnimationState* LayerPlayback::Find(AnimationId name) const {
    for (const AnimationState& candidate : layer->states) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

void LayerPlayback::Advance(float seconds, AnimatorParameters& parameters, std::vector<AnimationId>& events) {
    FadeWeight(seconds);
    // At zero weight the layer stands still: no transitions, no time, no events.
    if (weight <= 0) return;

    // Comes before the clip moves, so a transition that waits for the clip's end is taken on the
    // advance after the one that reached it.
    TakeTransition(parameters);
    fadeTime += seconds;
    const float rate =
        state->speedParameter.IsNone() ? 1 : std::max(0.f, parameters.Get(state->speedParameter));
    RunClip(seconds * speed * rate, events);
}

void LayerPlayback::Apply(const AnimatorParameters& parameters, Pose& pose) {
    if (weight <= 0) return;

    lastPose = pose;
    state->clip.Sample(time, parameters, lastPose);
    // The comparison also keeps a fade of zero length from dividing by zero.
    if (fadeTime < fadeLength) lastPose = Blend(fadeSource, lastPose, SmoothStep(fadeTime / fadeLength));
    pose = Blend(pose, lastPose, weight);
}

void LayerPlayback::Enter(const AnimationState& next, float fade) {
    state = &next;
    time = 0;
    over = false;
    // A spread of 0.1 gives a speed between 0.9 and 1.1, drawn anew on each visit.
    speed = next.speedSpread > 0 ? GameRandom().Range(1 - next.speedSpread, 1 + next.speedSpread) : 1;
    fadeSource = lastPose;
    fadeLength = fade;
    fadeTime = 0;
}

void LayerPlayback::FadeWeight(float seconds) {
    if (weight == wantedWeight) return;
    // A layer that had faded out starts over in its first state before it becomes visible again.
    if (weight <= 0) Enter(layer->states.front(), 0);

    const float step = layer->weightFade > 0 ? seconds / layer->weightFade : 1;
    // With a `weightFade` of 0.5, an advance of 0.1 seconds moves the weight by at most 0.2, so
    // 0.3 on its way to 1 becomes 0.5.
    weight = std::clamp(wantedWeight, weight - step, weight + step);
}

void LayerPlayback::TakeTransition(AnimatorParameters& parameters) {
    for (const AnimationTransition& transition : layer->transitions) {
        if (!Applies(transition, parameters)) continue;
        if (transition.when.test == AnimationCondition::Test::Trigger)
            parameters.Set(transition.when.parameter, 0);
        const AnimationState* next = Find(transition.to);
        if (!next) throw std::logic_error("a transition leads to a state that its layer does not have");
        Enter(*next, transition.fade);
        return;
    }
}

bool LayerPlayback::Applies(const AnimationTransition& transition,
                            const AnimatorParameters& parameters) const {
    using Test = AnimationCondition::Test;
    const AnimationCondition& when = transition.when;
    // Without this exception for the current state, a from-any transition whose condition stays
    // true would restart its state on every advance.
    const bool leavesThisState = transition.from.IsNone()
                                     ? transition.to != state->name || when.test == Test::Trigger
                                     : transition.from == state->name;
    if (!leavesThisState) return false;

    switch (when.test) {
        case Test::ClipOver: return over;
        case Test::Above: return parameters.Get(when.parameter) > when.threshold;
        case Test::Below: return parameters.Get(when.parameter) < when.threshold;
        case Test::Trigger: return parameters.Get(when.parameter) != 0;
    }
    return false;
}

void LayerPlayback::RunClip(float seconds, std::vector<AnimationId>& events) {
    const AnimationClip& clip = state->clip;
    if (over && !clip.Loops()) return;

    float end = time + seconds;
    while (true) {
        const bool reachesEnd = end >= clip.Length();
        for (const AnimationClip::Cue& cue : clip.Cues()) {
            // The end of a step is left out, so that a cue there fires once, on the next step; at
            // the clip's end it is included, as there may be no next step.
            if (cue.time >= time && (cue.time < end || reachesEnd)) events.push_back(cue.name);
        }
        time = std::min(end, clip.Length());
        over = over || reachesEnd;
        if (!reachesEnd || !clip.Loops()) return;
        // Carries the excess into the next round: in a loop of 1 second, 0.3 from 0.9 ends at 0.2,
        // with the cues on both sides of the seam raised.
        end -= clip.Length();
        time = 0;
    }
}

}  // namespace dustup
