#pragma once

#include <concepts>
#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace dustup {

/// A behaviour on an object. Content sets its public fields while the scene sleeps; the engine then calls:
///
///     OnCreate   once, when its object is first active, even if it is disabled
///     OnEnable   whenever it becomes enabled on an active object
///     OnStart    once, after every OnCreate of its batch and before its first update
///     FixedUpdate before each physics step, and Update once a frame, while it is live
///     OnDisable  whenever it stops being live, also before it is destroyed
///     OnDestroy  at the end, if it was created
class Component : public Tracked {
public:
    /// A class may hide these to take its place in a batch: lower runs sooner, and ties go by scene order.
    static constexpr int kCreateOrder = 0;
    static constexpr int kStartOrder = 0;

    /// The creation order of the engine's own components, which are thus ready for the game's.
    static constexpr int kEngineOrder = -1000;

    virtual ~Component() = default;

    GameObject& Owner() const { return *owner; }
    Vec3 Position() const { return owner->Position(); }
    Quat Rotation() const { return owner->Rotation(); }

    /// Another component of the same object.
    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }
    template <class T>
    T& Require() const {
        return owner->Require<T>();
    }

    /// This component as a `T`, or null.
    template <class T>
    T* As() {
        return CastCache<T>::Cast(*this, *type);
    }
    const ComponentType& Type() const { return *type; }
    std::string_view TypeName() const { return type->name; }

    /// Disabling stops the updates. Routines, delayed calls and tweens go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    /// Adds a component like this one to another object, if its class is a `CopyableComponent`.
    virtual void CopyTo(GameObject&) const {}

    // --- Later. All of this ends when the component is destroyed. ---

    /// Runs the routine to its first wait. It ends if the object is deactivated; on an inactive object it
    /// never starts, and the result is empty.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component after a wait in game time, even if the object is inactive by then.
    template <class Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        CallRepeatedly(seconds, 0, method);
    }
    template <class Self>
    void CallRepeatedly(float firstAfter, float interval, void (Self::*method)()) {
        Scheduler::Get().AddCall(*this, firstAfter, interval, [this, method] { (As<Self>()->*method)(); });
    }
    void CancelCalls() { Scheduler::Get().CancelCalls(*this); }

    /// Tweens another object, or this component's own.
    Tween& StartTween(GameObject& target, float seconds) {
        return Scheduler::Get().StartTween(*this, target, seconds);
    }
    Tween& StartTween(float seconds) { return StartTween(*owner, seconds); }

    /// Cancels every tween of an object, whoever started it.
    static void CancelTweens(const GameObject& target) { Scheduler::Get().CancelTweens(target); }

    // --- Callbacks ---

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

    /// A copy has the fields of the derived class, and none of the original's place in the scene.
    Component(const Component& other) : Tracked(other) {}

private:
    friend class GameObject;
    friend class World;

    /// Runs the callbacks that bring it into line with its own switch and its object's.
    void Refresh();
    void Shutdown();
    void Call(void (Component::*callback)());

    GameObject* owner = nullptr;
    const ComponentType* type = nullptr;
    int sceneOrder = 0;  ///< Good only while the world sorts a batch.
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool awaitingStart = false;
    bool started = false;
    bool doomed = false;
    bool shutDown = false;
    bool hasRunRoutines = false;
};

/// The base of a component that `CopyTo` can carry over to another object, with the values of its fields.
template <class Self>
class CopyableComponent : public Component {
public:
    void CopyTo(GameObject& target) const override { target.Add<Self>(static_cast<const Self&>(*this)); }
};

template <std::derived_from<Component> T>
const ComponentType& TypeOf() {
    // Unless some class in between overrides a callback, naming it through `T` finds Component's own.
    using Inherited = void (Component::*)();
    static const ComponentType type{
        .name = TypeName<T>(),
        .createOrder = T::kCreateOrder,
        .startOrder = T::kStartOrder,
        .updates = !requires {requires std::same_as<decltype(&T::Update), Inherited>;
}
, .fixedUpdates = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; },
  .index = ComponentType::NextIndex(),
};  // namespace dustup
return type;
}

}  // namespace dustup

#include "engine/scene/game_object_templates.h"
