#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/subsystem.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace dustup {

class Component;
class GameObject;

/// A started routine. A `Ref` to it reads as null after the frame in which it ends.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// A routine that stops itself runs on to its next wait.
    void Stop() { stopped = true; }
    bool IsRunning() const { return !stopped && owner && !routine.IsDone(); }

private:
    friend class Scheduler;

    void Resume();

    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
};

/// Runs what components have put off until later: routines, delayed calls and tweens, each kind in the
/// order in which they were started. Components reach it through their own operations.
class Scheduler : public Subsystem<Scheduler> {
public:
    RunningRoutine& StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    /// An `interval` of 0 calls once.
    void AddCall(Component& owner, float delay, float interval, std::function<void()> call);
    void CancelCalls(const Component& owner);

    Tween& StartTween(Component& owner, GameObject& target, float seconds);
    void CancelTweens(const GameObject& target);

    void RunRoutinesAndCalls();
    void RunTweens();

    /// Lets go of whatever has ended or lost its owner.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Component> owner;  ///< Empty once the call is over.
        Deadline deadline;
        float interval;
        std::function<void()> call;
    };

    // Boxed, because each may start more of its kind while it runs.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace dustup
