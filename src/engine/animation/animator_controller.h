#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace dustup {

struct AnimationState {
    AnimationId name;
    AnimationClip clip{};
    /// A float that multiplies the playback speed; none plays at 1.
    AnimationId speedParameter{};
    /// Each visit plays up to this fraction faster or slower, so that two animators fall out of step.
    float speedSpread = 0;
};

/// What a transition waits for.
struct AnimationCondition {
    enum class Test { ClipOver, Above, Below, Trigger };

    static AnimationCondition ClipOver() { return {}; }
    static AnimationCondition Above(AnimationId name, float value) { return {Test::Above, name, value}; }
    static AnimationCondition Below(AnimationId name, float value) { return {Test::Below, name, value}; }
    static AnimationCondition IsTrue(AnimationId name) { return Above(name, 0.5f); }
    static AnimationCondition IsFalse(AnimationId name) { return Below(name, 0.5f); }
    /// Taking the transition uses the trigger up.
    static AnimationCondition Triggered(AnimationId name) { return {Test::Trigger, name}; }

    Test test = Test::ClipOver;
    AnimationId parameter{};
    float threshold = 0;
};

struct AnimationTransition {
    AnimationId from{};  ///< None: from any state. Only a trigger restarts the state that is playing.
    AnimationId to;
    AnimationCondition when{};
    float fade = 0;  ///< Seconds.
};

/// One state machine. Its pose is blended over the layers before it by its weight.
struct AnimationLayer {
    std::vector<AnimationState> states;  ///< It starts in the first, and again whenever it has faded out.
    std::vector<AnimationTransition> transitions{};  ///< The first that applies is taken.
    float weight = 1;                                ///< Until `Animator::SetLayerWeight`.
    float weightFade = 0;                            ///< Seconds that a change of weight from 0 to 1 takes.
};

/// The states and transitions of one kind of thing, shared by all its animators.
struct AnimatorController {
    std::vector<AnimationLayer> layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

inline AnimatorControllerPtr MakeAnimatorController(std::vector<AnimationLayer> layers) {
    return std::make_shared<const AnimatorController>(AnimatorController{std::move(layers)});
}

}  // namespace dustup
