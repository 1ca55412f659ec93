/*
 * Runs a turbine in an endless cycle of rest and wind. TurbinWorkFlow starts a ramp at each
 * change; the ramp moves `_currentSpeed`, which Update copies to the blades. The trigger callbacks
 * keep the list of bodies, and FixedUpdate lifts them while `TurbinIsOn` is set.
 */
#include "game/levels/mechanisms/turbin_functions.h"

#include "engine/base/lists.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {
namespace {

constexpr float kRampTime = 1;

RigidBody* BodyInTheWind(const Collider& collider) {
    return collider.isTrigger ? nullptr : collider.Get<RigidBody>();
}

}  // namespace

// Gathered once, so a rotator that is spawned later is not driven.
void TurbinFunctions::OnCreate() { _turbinRotator = FindAllInScene<ObjectRotator>(); }

Routine TurbinFunctions::TurbinWorkFlow() {
    while (true) {
        co_await Seconds(TurbinOffDurartion);
        TurnOnTurbin();
        // The wait runs alongside the ramp. With both durations at 5, the spin-up starts at 5 s,
        // the lift at about 6, the slowdown at 10, and the lift ends at about 11. Each duration
        // must outlast `kRampTime`, or two ramps would write the speed at once.
        co_await Seconds(TurbinOnDuration);
        TurnOffTurbin();
    }
}

Routine TurbinFunctions::SpeedUpTurbin(float targetSpeed) {
    co_await RampTo(targetSpeed);
    turbinAirParticles->Play();
    TurbinIsOn = true;
}

Routine TurbinFunctions::SlowDownTurbin(float targetSpeed) {
    turbinAirParticles->Stop();
    co_await RampTo(targetSpeed);
    TurbinIsOn = false;
}

Routine TurbinFunctions::RampTo(float targetSpeed) {
    const float startSpeed = _currentSpeed;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (float time = 0; time <= kRampTime; time += Time::Delta()) {
        _currentSpeed = Lerp(startSpeed, targetSpeed, time / kRampTime);
        co_await NextFrame();
    }
    // The last pass of the loop may stop just short of the target, so the exact speed is set here.
    _currentSpeed = targetSpeed;
}

void TurbinFunctions::Update() {
    for (ObjectRotator* blades : _turbinRotator) {
        if (blades) blades->speed = _currentSpeed;
    }
}

// --- The wind ---

void TurbinFunctions::OnTriggerEnter(Collider& other) {
    // A body with several colliders on its object is listed once, so it is not lifted twice.
    if (RigidBody* body = BodyInTheWind(other)) AddOnce(bodiesUnderEffect, body);
}

void TurbinFunctions::OnTriggerExit(Collider& other) {
    if (RigidBody* body = BodyInTheWind(other)) RemoveFirst(bodiesUnderEffect, body);
}

void TurbinFunctions::FixedUpdate() {
    if (!TurbinIsOn) return;
    for (RigidBody* body : bodiesUnderEffect) {
        if (body) PushUpRigidBody(*body, PowerMult, ForceMode::Acceleration);
    }
}

void TurbinFunctions::PushUpRigidBody(RigidBody& body, float mult, ForceMode mode) {
    // At 1 this would just cancel gravity. With gravity at (0, -10, 0), a `mult` of 1.2 gives (0,
    // 12, 0), a net rise of 2.
    body.AddForce(-PhysicsWorld::Get().gravity * mult, mode);
}

}  // namespace dustup
