/*
 * Steps the enabled animators by their own timebase; removal blanks an entry, and the next update
 * drops the blanks before it starts its loop.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/base/guard.h"

namespace dustup {

void AnimationSystem::Add(Animator& animator) { animators.push_back(animator); }

void AnimationSystem::Remove(Animator& animator) {
    for (Ref<Animator>& each : animators) {
        if (each == &animator) each = nullptr;
    }
}

void AnimationSystem::Update() {
    std::erase_if(animators, [](const Ref<Animator>& each) { return !each; });
    // Animators added by an event during the loop wait for the next update, and indexing survives
    // the list's reallocation.
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
        Animator* animator = animators[i];
        if (!animator || animator->manual) continue;
        Guarded("an animation", [&] { animator->Advance(Time::Delta(animator->timebase)); });
    }
}

}  // namespace dustup
