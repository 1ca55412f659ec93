/*
 * Turns an object's active flag and a component's own switch into callbacks. Refresh compares the
 * wanted state with `live` and calls back only on a difference, until Shutdown ends the cycle for
 * good. Destruction and the first start are queued with the world, and routines go to the
 * scheduler.
 */
#include "engine/scene/component.h"

#include "engine/base/guard.h"
#include "engine/scene/world.h"

namespace dustup {

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) Refresh();
}

void Component::Destroy() {
    if (std::exchange(doomed, true)) return;
    World::Get().DestroyLater(*this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) return nullptr;
    hasRunRoutines = true;
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (hasRunRoutines) Scheduler::Get().StopRoutines(*this);
}

void Component::Refresh() {
    if (shutDown) return;
    // The flag goes up before the call, so a SetEnabled(false) inside OnCreate re-enters without
    // creating twice, and the test below then skips OnEnable.
    if (owner->IsActive() && !std::exchange(created, true)) Call(&Component::OnCreate);

    const bool shouldLive = created && enabled && owner->IsActive();
    if (live == shouldLive) return;
    live = shouldLive;
    if (live && !started) World::Get().StartLater(*this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Shutdown() {
    if (std::exchange(shutDown, true)) return;
    if (std::exchange(live, false)) Call(&Component::OnDisable);
    if (created) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*callback)()) {
    Guarded(type->name, [&] { (this->*callback)(); });
}

}  // namespace dustup
