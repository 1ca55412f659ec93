/*
 * Keeps routines, delayed calls and tweens in three lists and runs those that are due, each under
 * a guard that is given its owner's type name. Stopping or cancelling only marks an entry as over,
 * and Sweep later erases what is marked. That lets a callback stop anything, itself included,
 * while its list is being visited.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/guard.h"
#include "engine/scene/component.h"

namespace dustup {
namespace {

/// Visits what the list holds now; whatever is added meanwhile waits for the next frame.
void VisitPresent(auto& list, auto visit) {
    // An index stays good when a visit adds to the list and its storage moves; an iterator would
    // not.
    for (size_t i = 0, count = list.size(); i < count; ++i) visit(*list[i]);
}

}  // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), routine(std::move(routine)) {}

void RunningRoutine::Resume() {
    // Stays true if the routine throws, so that a failed routine is stopped and never resumed.
    bool threw = true;
    Guarded(owner->TypeName(), [&] {
        routine.Resume();
        threw = false;
    });
    if (threw) Stop();
}

RunningRoutine& Scheduler::StartRoutine(Component& owner, Routine routine) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // The first stretch runs inside this call, so the routine may already be over when the caller
    // gets it.
    running.Resume();
    return running;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) running->Stop();
    }
}

void Scheduler::AddCall(Component& owner, float delay, float interval, std::function<void()> call) {
    calls.push_back(
        std::make_unique<DelayedCall>(DelayedCall{owner, Deadline(delay), interval, std::move(call)}));
}

void Scheduler::CancelCalls(const Component& owner) {
    for (const auto& delayed : calls) {
        if (delayed->owner == &owner) delayed->owner = nullptr;
    }
}

Tween& Scheduler::StartTween(Component& owner, GameObject& target, float seconds) {
    return *tweens.emplace_back(std::make_unique<Tween>(owner, target, seconds));
}

void Scheduler::CancelTweens(const GameObject& target) {
    for (const auto& tween : tweens) {
        if (tween->target == &target) tween->Cancel();
    }
}

void Scheduler::RunRoutinesAndCalls() {
    VisitPresent(routines, [](RunningRoutine& running) {
        if (running.IsRunning() && running.routine.IsDue()) running.Resume();
    });

    VisitPresent(calls, [](DelayedCall& delayed) {
        if (!delayed.owner || !delayed.deadline.HasPassed()) return;
        Guarded(delayed.owner->TypeName(), delayed.call);
        // A call due at 2.0 with an interval of 0.5 that runs at 2.03 is next due at 2.5, not
        // 2.53. After a long frame it catches up by one call a frame.
        delayed.deadline.Postpone(delayed.interval);
        if (delayed.interval <= 0) delayed.owner = nullptr;
    });
}

void Scheduler::RunTweens() {
    VisitPresent(tweens, [](Tween& tween) {
        if (tween.IsRunning()) Guarded(tween.owner->TypeName(), [&] { tween.Advance(); });
    });
}

// This must not run during a visit: erasing would shift the entries and could destroy the one that
// is running.
void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return !running->IsRunning(); });
    std::erase_if(calls, [](const auto& delayed) { return !delayed->owner; });
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace dustup
