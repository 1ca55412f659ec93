/*
 * Builds a tween from chained calls, each of which stores a setting or appends a function of the
 * progress, and then plays it. Advance adds the frame's length to the elapsed time, eases the
 * progress and passes it to those functions in the order they were added.
 */
#include "engine/scene/tween.h"

#include <optional>

#include "engine/scene/component.h"

namespace dustup {
namespace {

// Frame lengths may add up to just under the duration; this lets the tween end on that frame and
// not one later.
constexpr float kRounding = 1e-4f;

// At exactly 1 the result is `to` itself, free of any rounding in the interpolation.
Vec3 Blend(Vec3 from, Vec3 to, float t) { return t == 1 ? to : Lerp(from, to, t); }
Quat Blend(Quat from, Quat to, float t) { return t == 1 ? to : Slerp(from, to, t); }

}  // namespace

Tween::Tween(Component& owner, GameObject& target, float seconds)
    : owner(owner), target(target), duration(seconds) {}

template <class T>
Tween& Tween::Change(T (GameObject::*get)() const, void (GameObject::*set)(T), T to) {
    changes.emplace_back([&object = *target, get, set, to, from = std::optional<T>()](float t) mutable {
        // Read on the first step and not when the tween is described, so a change made to the
        // target during the delay is taken into account.
        if (!from) from = (object.*get)();
        (object.*set)(Blend(*from, to, t));
    });
    return *this;
}

Tween& Tween::MoveTo(Vec3 position) {
    return Change(&GameObject::Position, &GameObject::SetPosition, position);
}

Tween& Tween::LocalMoveTo(Vec3 position) {
    return Change(&GameObject::LocalPosition, &GameObject::SetLocalPosition, position);
}

Tween& Tween::LocalMoveYTo(float height) {
    changes.emplace_back([&object = *target, height, from = std::optional<float>()](float t) mutable {
        if (!from) from = object.LocalPosition().y;
        // The position is read afresh at every step and only y is replaced, so something else can
        // move the object along x and z meanwhile.
        object.SetLocalPosition(WithY(object.LocalPosition(), Lerp(*from, height, t)));
    });
    return *this;
}

Tween& Tween::ScaleTo(Vec3 scale) {
    return Change(&GameObject::LocalScale, &GameObject::SetLocalScale, scale);
}

Tween& Tween::LocalRotateTo(Quat rotation) {
    return Change(&GameObject::LocalRotation, &GameObject::SetLocalRotation, rotation);
}

Tween& Tween::Value(float from, float to, std::function<void(float)> onUpdate) {
    changes.emplace_back(
        [from, to, onUpdate = std::move(onUpdate)](float t) { onUpdate(t == 1 ? to : Lerp(from, to, t)); });
    return *this;
}

Tween& Tween::With(Ease newEase) {
    ease = newEase;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    // Time left over from the delay counts towards the change: 0.01 s before the start, a frame of
    // 0.03 s puts the tween 0.02 s in.
    elapsed = -delaySeconds;
    return *this;
}

Tween& Tween::InRealTime() {
    base = Timebase::Real;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Advance() {
    elapsed += Time::Delta(base);
    if (elapsed < 0) return;

    const bool arrived = elapsed + kRounding >= duration;
    // Set before the callbacks, so that a tween whose last step throws is not played again.
    ended = arrived;
    // A duration of 0 has always arrived by this point, so it is never divided by.
    const float progress = Eased(ease, arrived ? 1 : elapsed / duration);
    for (const auto& change : changes) change(progress);
    if (arrived && onComplete) onComplete();
}

}  // namespace dustup
