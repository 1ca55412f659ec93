#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace dustup {

class ObjectRotator;
class ParticleEffect;

/// A turbine that runs and rests by turns. While it runs, every body in its trigger floats upwards.
/// It drives every `ObjectRotator` of the scene.
class TurbinFunctions : public Component, public ContactListener {
public:
    Ref<ParticleEffect> turbinAirParticles;
    float maxTurbinSpeed = 1200;  ///< Degrees a second.
    float TurbinOnDuration = 5;   ///< Seconds, the spin-up included.
    float TurbinOffDurartion = 5;
    float PowerMult = 1.2f;  ///< The lift, in gravities.

    bool TurbinIsOn = false;  ///< From full speed until the blades stand still.
    RefList<RigidBody> bodiesUnderEffect;

    Routine TurbinWorkFlow();
    void TurnOnTurbin() { StartRoutine(SpeedUpTurbin(maxTurbinSpeed)); }
    void TurnOffTurbin() { StartRoutine(SlowDownTurbin(0)); }
    Routine SpeedUpTurbin(float targetSpeed);
    Routine SlowDownTurbin(float targetSpeed);
    static void PushUpRigidBody(RigidBody& body, float mult, ForceMode mode);

    void OnCreate() override;
    void OnStart() override { StartRoutine(TurbinWorkFlow()); }
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine RampTo(float targetSpeed);

    RefList<ObjectRotator> _turbinRotator;
    float _currentSpeed = 0;
};

}  // namespace dustup
