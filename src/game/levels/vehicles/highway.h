#pragma once

#include <array>

#include "game/core/singleton.h"
#include "game/levels/kill_zones/kill_zone.h"

namespace dustup {

/// Sends its children, the cars, down six lanes: one a second. A car that is still driving may be sent again.
class CarPooler : public QuarnUtility::Singleton<CarPooler> {
public:
    /// Where the lanes start, facing along them.
    Ref<GameObject> frontA, frontB, backA, backB, frontC, backC;

    RefList<GameObject> CarsList;

    std::array<GameObject*, 6> Points() const { return {frontA, frontB, backA, backB, frontC, backC}; }

    void SpawnVehicle();

    /// Null if it has no cars.
    GameObject* GetNewVehicle() const;
    void RegisterNewVehicle(GameObject& car);

    void OnCreate() override;
    void OnStart() override;
};

/// A car. It is solid, on a kinematic body, and runs down whoever it meets. That counts as a rotor's kill.
class HighwayVehicleMovement : public KillZone {
public:
    static constexpr float moveSpeed = 55;

    HighwayVehicleMovement()
        : KillZone({Mission::DailyEnemyIntoHelicopter, Mission::WeeklyEnemyIntoHelicopter, true}) {}

    Ref<ParticleEffect> crushVfx;

    void Update() override;
    void OnTriggerEnter(Collider&) override {}
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Strike(Brain& victim) override;
};

/// The trigger at the end of the road.
class CarDisabler : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
