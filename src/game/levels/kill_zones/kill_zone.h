#pragma once

#include "engine/physics/contact_listener.h"
#include "game/menus/missions/mission.h"

namespace dustup {

class Brain;
class ParticleEffect;

/// Ends a fighter the moment that it enters, and leaves no body.
class KillZone : public Component, public ContactListener {
public:
    void Death(Brain& crushedBrain);

    void OnTriggerEnter(Collider& other) override;

protected:
    struct Rules {
        Mission daily = Mission::Null;
        Mission weekly = Mission::Null;
        bool endsSlowMotion = false;
    };

    explicit KillZone(const Rules& rules) : rules(rules) {}

    /// Whatever is particular to the kill. The victim is still alive and in the scene.
    virtual void Strike(Brain& victim) = 0;

private:
    Rules rules;
};

/// Blades that spray what they catch in one direction.
class KillingBlade : public KillZone {
public:
    Ref<ParticleEffect> myCrushVfx;
    Vec3 vfxDir = kUp;

    void OnCreate() override;

protected:
    using KillZone::KillZone;

private:
    void Strike(Brain& victim) override;
};

class HelicopterBlade : public KillingBlade {
public:
    HelicopterBlade()
        : KillingBlade({Mission::DailyEnemyIntoHelicopter, Mission::WeeklyEnemyIntoHelicopter, true}) {}
};

class TurbinDeathCollider : public KillingBlade {
public:
    TurbinDeathCollider() : KillingBlade(Rules{}) {}
};

class JetEngine : public KillZone {
public:
    JetEngine() : KillZone({Mission::DailyEnemyIntoEngine, Mission::WeeklyEnemyIntoEngine}) {}

    Ref<ParticleEffect> explosionVfx;

protected:
    void Strike(Brain& victim) override;
};

/// An engine that chokes on what it swallows, for a while.
class PlaneEngine : public JetEngine {
public:
    Ref<ParticleEffect> engineVfx;
    Ref<ParticleEffect> booldShedVfx;  ///< Takes the exhaust's place meanwhile.

    void ActiveJetVfx();

private:
    void Strike(Brain& victim) override;
};

class FootballGate : public KillZone {
public:
    FootballGate() : KillZone({Mission::DailyEnemyIntoGoal, Mission::WeeklyEnemyIntoGoal}) {}

    Ref<ParticleEffect> goalVfx;

private:
    void Strike(Brain& victim) override;
};

}  // namespace dustup
