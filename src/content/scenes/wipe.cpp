#include "content/scenes/wipe.h"

#include "engine/animation/animator.h"
#include "game/core/flow/loading_bg.h"

namespace dustup {
namespace {

constexpr int kOpenness = 0;
constexpr float kClosingTime = 0.45f;
constexpr float kOpeningTime = 0.45f;

AnimatorControllerPtr WipeStates() {
    AnimationClip closing = AnimationClip::Once(kClosingTime);
    closing.Value(kOpenness, {{0, 1}, {kClosingTime, 0, Ease::InOutSine}})
        .EventAt(kClosingTime, "ActivateScene");
    AnimationClip opening = AnimationClip::Once(kOpeningTime);
    opening.Value(kOpenness, {{0, 0}, {kOpeningTime, 1, Ease::InSine}});

    return MakeAnimatorController({{
        .states = {{"Open", AnimationClip().Value(kOpenness, {{0, 1}})},
                   {"CircleIn", closing},
                   {"CircleOut", opening}},
        .transitions = {{.from = "CircleOut", .to = "Open"}},
    }});
}

}  // namespace

void AddWipe(GameObject& loader) {
    GameObject& circle = loader.CreateChild("Wipe").CreateChild("Circle");
    auto& background = circle.Add<LoadingBG>();
    auto& animator = circle.Add<Animator>();
    animator.timebase = Timebase::Real;
    animator.SetController(WipeStates());
    animator.On("ActivateScene", &background, [&background] { background.ActivateScene(); });
}

}  // namespace dustup
