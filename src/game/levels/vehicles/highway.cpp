/*
 * Keeps a fixed set of cars in circulation. The pooler hides them at first, then places a random
 * one on a random lane at each tick; the car drives itself until the trigger at the end hides it
 * again. Cars stay in the list while they drive.
 */
#include "game/levels/vehicles/highway.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

constexpr float kCarInterval = 1;

}  // namespace

void CarPooler::OnCreate() {
    Singleton::OnCreate();
    for (GameObject* car : Owner().Children()) {
        car->SetActive(false);
        RegisterNewVehicle(*car);
    }
}

void CarPooler::OnStart() { CallRepeatedly(kCarInterval, kCarInterval, &CarPooler::SpawnVehicle); }

void CarPooler::SpawnVehicle() {
    const std::array points = Points();
    const GameObject& lane = *GameRandom().Pick(points);
    GameObject* car = GetNewVehicle();
    if (!car) return;

    // The car is placed before it is switched on, so it does not show up where it last stopped.
    car->SetPosition(lane.Position());
    car->SetRotation(lane.Rotation());
    car->SetActive(true);
}

GameObject* CarPooler::GetNewVehicle() const {
    return CarsList.empty() ? nullptr : GameRandom().Pick(CarsList);
}

// A returning car is usually listed already, and a second entry would double its chance of being
// picked.
void CarPooler::RegisterNewVehicle(GameObject& car) { AddOnce(CarsList, &car); }

void HighwayVehicleMovement::Update() { Owner().Translate(Owner().Forward() * moveSpeed * Time::Delta()); }

void HighwayVehicleMovement::OnCollisionEnter(const Collision& collision) {
    LogInfo("{}", collision.other.Owner().name);
    if (Brain* victim = FighterOf(collision.other)) Death(*victim);
}

void HighwayVehicleMovement::Strike(Brain& victim) { PlayAt(*crushVfx, victim.Position()); }

void CarDisabler::OnTriggerEnter(Collider& other) {
    if (!other.Get<HighwayVehicleMovement>()) return;
    CarPooler::Instance().RegisterNewVehicle(other.Owner());
    other.Owner().SetActive(false);
}

}  // namespace dustup
