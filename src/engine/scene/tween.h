#pragma once

#include <functional>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/time.h"

namespace dustup {

class Component;
class GameObject;

/// A change over time, described right after `Component::StartTween`:
///
///     StartTween(*roof, 1).LocalMoveTo(middle).With(Ease::OutQuad).OnComplete([this] { Rest(); });
///
/// It starts from wherever its target is once its delay is over, and runs on while the target is inactive.
/// It ends with its target or with the component that started it, so its callbacks may capture `this`.
class Tween : public Tracked {
public:
    Tween(Component& owner, GameObject& target, float seconds);

    // What changes. One tween may do several of these.
    Tween& MoveTo(Vec3 position);
    Tween& LocalMoveTo(Vec3 position);
    Tween& LocalMoveYTo(float height);
    Tween& ScaleTo(Vec3 scale);
    Tween& LocalRotateTo(Quat rotation);
    Tween& Value(float from, float to, std::function<void(float)> onUpdate);

    // How. Unless told otherwise a tween is linear, starts at once and runs in game time.
    Tween& With(Ease ease);
    Tween& After(float delaySeconds);
    Tween& InRealTime();
    Tween& OnComplete(std::function<void()> callback);

    /// Leaves the target where it is. The completion callback is not called.
    void Cancel() { ended = true; }
    bool IsRunning() const { return !ended && owner && target; }

private:
    friend class Scheduler;

    template <class T>
    Tween& Change(T (GameObject::*get)() const, void (GameObject::*set)(T), T to);

    void Advance();

    Ref<Component> owner;
    Ref<GameObject> target;
    std::vector<std::function<void(float)>> changes;  ///< Each takes the eased progress.
    std::function<void()> onComplete;
    float duration;
    float elapsed = 0;  ///< Negative during the delay.
    Ease ease = Ease::Linear;
    Timebase base = Timebase::Game;
    bool ended = false;
};

}  // namespace dustup
