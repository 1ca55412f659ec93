/*
 * Fills the missions screen and pays out claims. The mission manager raises row requests, and each
 * row is built under its type's header. A claim credits the balance first, then sends coins
 * flying, and their arrival drives the visible counter.
 */
#include "game/menus/missions/mission_ui_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/flow/level_loader.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/game_data.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_ui.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"

namespace dustup {

void MissionUIManager::OnStart() {
    GameSpeed::Instance().SetNormal();
    verticalScrollBar->SetValue(1);
    ListMissions();

    backButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadHomeScene(); });
    SpawnDialog(UI_DIR);
}

void MissionUIManager::ListMissions() {
    if (!MissionManager::instance && MissionManager::AreMissionsUnlocked())
        ActiveScene().Spawn(missionManager);
    if (!MissionManager::instance) return;

    // Subscribed before the load, so that rows requested during it are not missed.
    MissionManager::instance->RowRequested.Subscribe(this, &MissionUIManager::CreateMissionUi);
    MissionManager::instance->LoadActiveMissionOnUI();
}

void MissionUIManager::CreateMissionUi(PlayerMission& playerMission) {
    // Spawned inactive because `MissionUI::OnCreate` reads the mission, which is set on the next
    // line.
    GameObject& row = Content->SpawnChild(UIMissionPrefab, {.active = false});
    row.Require<MissionUI>().RepresentedMission = playerMission;
    // Later rows land above earlier ones of their type: with the header at 4, the first row takes
    // 5, and the second takes 5 too and moves the first to 6.
    row.SetSiblingIndex(HeaderOf(playerMission.missionType).SiblingIndex() + 1);
    row.SetActive(true);
}

GameObject& MissionUIManager::HeaderOf(MissionType type) const {
    if (type == MissionType::Daily) return *daily;
    return type == MissionType::Weekly ? *weekly : *secret;
}

void MissionUIManager::OnClaim(Vec3 claimBtnPos, int GoinCount) {
    GameData::instance->UpdateGoin(GoinCount);
    playerCurrentGoin->TakeOff(GoinCount);
    GoinVfxHandler->SpreadCoins(
        true, [this](int count) { AddUpToGoins(count); }, GoinCount, claimBtnPos);
}

void MissionUIManager::AddUpToGoins(int goinCount) {
    // Ends an earlier count-up that is still being waited for. It stops every routine of this
    // component, so any other started here would end too.
    StopAllRoutines();
    StartRoutine(AddUpCoinsText(goinCount));
}

Routine MissionUIManager::AddUpCoinsText(int count) {
    playerCurrentGoin->Land(count);
    while (playerCurrentGoin && playerCurrentGoin->IsCounting()) co_await NextFrame();
}

}  // namespace dustup
