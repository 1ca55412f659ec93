#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/core/start_order.h"
#include "game/presentation/sound/sound_source.h"

namespace dustup {

class Brain;

/// A fist. It lands a punch when it really strikes another standing fighter, and fast enough.
class HandPhysics : public Component, public ContactListener, public ISoundSource {
public:
    static constexpr int kStartOrder = start_order::kFists;

    Ref<Brain> MyBrain;  ///< Empty on a fist that never hits.
    int damagePower = 0;
    bool OnPlayerPunch = false;
    bool onCoolDown = false;

    void SubscribeToSoundManager() override;

    void OnCreate() override { SubscribeToSoundManager(); }
    void OnStart() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void ReadHitPower();
    bool CanPunch() const;
    void LandPunch(Brain& victim, const Collision& collision);

    float timer = 0;  ///< Seconds into the cool-down.
};

class LeftHandFinder : public HandPhysics {};
class RightHandFinder : public HandPhysics {};

}  // namespace dustup
