#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/layer_playback.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dustup {

/// Plays a controller's state machines and hands the resulting pose to the objects and values bound to it.
///
///     Animator& animator = door.Add<Animator>();
///     animator.SetController(MakeAnimatorController({{.states = {{"Shut"}, {"Open", swing}}}}));
///     animator.BindBone(0, door);
///     animator.Play("Open");
class Animator : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    Timebase timebase = Timebase::Game;  ///< In real time it keeps playing while the game is frozen.
    bool manual = false;  ///< Someone else calls `Advance`, as a ragdoll does in each physics step.
    float speed = 1;

    /// Starts every layer afresh. Parameters and bindings stay.
    void SetController(AnimatorControllerPtr controller);

    /// Moves `object` by a bone of the pose. Its present local transform becomes that bone's rest.
    void BindBone(int bone, GameObject& object);
    /// Calls `write` with a value of the pose after every advance.
    void BindValue(int slot, std::function<void(float)> write);
    /// Calls `handler` whenever a clip passes the event `name`, for as long as `owner` lives.
    void On(AnimationId name, const Tracked* owner, std::function<void()> handler);

    void SetFloat(AnimationId name, float value) { parameters.Set(name, value); }
    void SetInt(AnimationId name, int value) { parameters.Set(name, static_cast<float>(value)); }
    void SetBool(AnimationId name, bool value) { parameters.Set(name, value ? 1 : 0); }
    /// It stays set until a transition uses it up.
    void SetTrigger(AnimationId name) { SetBool(name, true); }
    float GetFloat(AnimationId name) const { return parameters.Get(name); }

    void SetLayerWeight(int layer, float weight);

    /// Starts a state from its beginning, in whichever layer has it, and shows its first pose at once.
    /// A name that no layer has is an error.
    void Play(AnimationId state) { CrossFade(state, 0); }
    void CrossFade(AnimationId state, float seconds);
    /// Fades from a pose that the animator did not make itself, such as that of a fallen body.
    void CrossFadeFrom(const Pose& from, AnimationId state, float seconds);
    bool IsPlaying(AnimationId state) const;

    /// Moves on by `seconds`, shows the pose, then raises the events that were passed.
    void Advance(float seconds);
    const Pose& CurrentPose() const { return pose; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoneBinding {
        int bone;
        Ref<GameObject> object;
        Transform rest;
    };
    struct ValueBinding {
        int slot;
        std::function<void(float)> write;
    };

    LayerPlayback* LayerWith(AnimationId state);
    void Sample();
    void Show();

    AnimatorControllerPtr controller;
    std::vector<LayerPlayback> layers;
    AnimatorParameters parameters;
    Pose pose;
    std::vector<BoneBinding> boneBindings;
    std::vector<ValueBinding> valueBindings;
    std::vector<AnimationId> passedEvents;
    Event<AnimationId> onEvent;
};

}  // namespace dustup
