/*
 * Connects layers to the scene. `Advance` steps each layer, `Sample` stacks them from first to
 * last into a fresh pose, and `Show` writes that pose to the bound objects and values. Events are
 * collected during the step and raised at the very end.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace dustup {

void Animator::SetController(AnimatorControllerPtr newController) {
    // The layers point into the old controller, so they go before it is released.
    layers.clear();
    controller = std::move(newController);
    if (controller) {
        for (const AnimationLayer& layer : controller->layers) layers.emplace_back(layer);
    }
    Sample();
}

void Animator::BindBone(int bone, GameObject& object) {
    boneBindings.push_back({bone, object, object.LocalTransform()});
}

void Animator::BindValue(int slot, std::function<void(float)> write) {
    valueBindings.push_back({slot, std::move(write)});
}

void Animator::On(AnimationId name, const Tracked* owner, std::function<void()> handler) {
    // Every subscription hears every event and filters by name itself.
    onEvent.Subscribe(owner, [name, handler = std::move(handler)](AnimationId passed) {
        if (passed == name) handler();
    });
}

void Animator::SetLayerWeight(int layer, float weight) { layers.at(layer).wantedWeight = Clamp01(weight); }

void Animator::CrossFade(AnimationId state, float seconds) {
    LayerPlayback* layer = LayerWith(state);
    if (!layer) return;

    layer->Enter(*layer->Find(state), seconds);
    Show();
}

void Animator::CrossFadeFrom(const Pose& from, AnimationId state, float seconds) {
    LayerPlayback* layer = LayerWith(state);
    if (!layer) return;

    layer->Enter(*layer->Find(state), seconds);
    // Must follow `Enter`, which sets the fade source to the layer's own last pose.
    layer->SetFadeSource(from);
    Show();
}

bool Animator::IsPlaying(AnimationId state) const {
    return AnyOf(layers, [&](const LayerPlayback& layer) { return layer.State().name == state; });
}

void Animator::Advance(float seconds) {
    passedEvents.clear();
    for (LayerPlayback& layer : layers) layer.Advance(seconds * speed, parameters, passedEvents);
    Show();
    // Handlers run after the pose is shown and may change state. One that advances this animator
    // refills the list, so the size is read afresh each time.
    for (size_t i = 0; i < passedEvents.size(); ++i) onEvent.Raise(passedEvents[i]);
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
    Show();
}

void Animator::OnDisable() { AnimationSystem::Get().Remove(*this); }

LayerPlayback* Animator::LayerWith(AnimationId state) {
    for (LayerPlayback& layer : layers) {
        // If several layers have a state of this name, the first one gets it.
        if (layer.Find(state)) return &layer;
    }
    LogError("The animator of \"{}\" was asked for a state that it does not have", Owner().name);
    return nullptr;
}

void Animator::Sample() {
    // Starts from the identity, so a bone that no layer moves returns to its rest.
    pose = {};
    for (LayerPlayback& layer : layers) layer.Apply(parameters, pose);
}

void Animator::Show() {
    Sample();
    for (const BoneBinding& binding : boneBindings) {
        if (!binding.object) continue;
        const Transform& moved = pose.bones.at(binding.bone);
        // Offsets are relative to the rest taken at binding: a rest height of 2 and an offset of
        // 0.5 give 2.5. Working from the rest, not the present transform, keeps them from piling
        // up over frames.
        binding.object->SetLocalTransform({binding.rest.position + moved.position,
                                           moved.rotation * binding.rest.rotation,
                                           moved.scale * binding.rest.scale});
    }
    for (const ValueBinding& binding : valueBindings) binding.write(pose.values.at(binding.slot));
}

}  // namespace dustup
