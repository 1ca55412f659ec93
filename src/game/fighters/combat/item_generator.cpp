/*
 * Keeps the map supplied with weapons by polling a count of those in play. `SpawnWeapon` raises
 * the count, and a weapon lowers it when it is destroyed.
 */
#include "game/fighters/combat/item_generator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/economy/room/room_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

constexpr float kFirstWeaponDelay = 5;
constexpr float kCheckInterval = 3;

}  // namespace

void ItemGenerator::OnStart() {
    SpawnPosition = Position();
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &ItemGenerator::StartGenerating);
    if (RoomManager::Instance)
        RoomManager::Instance->LevelIntroEvent.Subscribe(this, &ItemGenerator::StartGenerating);
}

void ItemGenerator::StartGenerating() {
    // The first check comes after 5 seconds and then every 3, so a replacement can lag up to 3
    // seconds behind the loss.
    CallRepeatedly(kFirstWeaponDelay, kCheckInterval, &ItemGenerator::Generate);
}

void ItemGenerator::Generate() {
    // A pair counts as two, so both must be gone before the next drop.
    if (weaponIsInGame > 0 || !WeaponToGenerate) return;

    SpawnWeapon(SpawnPosition);
    if (secondGeneratePoint) SpawnWeapon(secondGeneratePoint->Position());
    VfxManager::Instance().PlayWeaponDestructionVfx(SpawnPosition);
}

void ItemGenerator::GenerateStartingWeapon(Vec3 playerHandPos) {
    // This weapon is counted too, which holds back the spawner while it lasts. The player's brain
    // must already exist.
    RigidBody& weapon = SpawnWeapon(playerHandPos).Require<RigidBody>();
    BrainFinder::Instance().GetPlayerBrain()->SetGrab(Grabbable::Light, weapon, nullptr);

    ReportMissions(Mission::DailyStartWeapon, Mission::WeeklyStartWeapon);
}

GameObject& ItemGenerator::SpawnWeapon(Vec3 position) {
    ++weaponIsInGame;
    return ActiveScene().Spawn(WeaponToGenerate, {.position = position});
}

}  // namespace dustup
