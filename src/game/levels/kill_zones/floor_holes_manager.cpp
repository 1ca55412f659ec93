/*
 * Collects the scene's holes on creation and, once the level starts, lights a random selection of
 * them in an endless series of waves.
 */
#include "game/levels/kill_zones/floor_holes_manager.h"

#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/levels/kill_zones/floor_hole.h"

namespace dustup {
namespace {

constexpr float kIntro = 7;
// Longer than the 6 seconds that a hole smokes and burns, so a hole picked twice running has
// finished its first sequence.
constexpr float kInterval = 10.5f;

/// The last wave repeats.
constexpr int kHolesByStep[] = {2, 4, 6, 10, 15};

}  // namespace

void FloorHolesManager::OnCreate() { floorHoles = FindAllInScene<FloorHole>(); }

void FloorHolesManager::OnStart() {
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &FloorHolesManager::StartFires);
}

Routine FloorHolesManager::SendWaves() {
    co_await Seconds(kIntro);
    while (true) {
        ActivateRandomFireHoles();
        co_await Seconds(kInterval);
    }
}

void FloorHolesManager::ActivateRandomFireHoles() {
    for (FloorHole* hole : GetRandomElements(floorHoles, kHolesByStep[step])) hole->ActivateFireHole();
    // Stops at the last index, so the waves light 2, 4, 6, 10, 15 and then 15 each time.
    step = std::min(step + 1, Count(kHolesByStep) - 1);
}

}  // namespace dustup
