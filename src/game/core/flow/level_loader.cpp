/*
 * Splits a scene change into two halves that meet in `operation`. LoadLevel begins a load with its
 * activation held, and the ActivateScene routine waits until it is ready and then lets it go. A
 * non-null `operation` means that a load is pending, while `activating` keeps a second routine
 * from starting. Methods such as LoadMenuScene must call SetIndex first, because LoadLevel reads
 * `Index`. ManualLevelLoad goes round all of this.
 */
#include "game/core/flow/level_loader.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/panel_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {

void LevelLoader::OnFirstCopy() {
    scenesGUI = Require<ScenesGUI>();
    loadingPanel = Owner().Child(0);
    effectAnim = loadingPanel->Child(0).Require<Animator>();
}

void LevelLoader::OnStart() {
    World::Get().sceneLoaded.Subscribe(this, &LevelLoader::OnSceneLoaded);
    if (ManualLevelLoading) {
        ManualLevelLoad(LevelIndex);
    } else {
        LoadLeaderboardScene();
    }
}

/// Going home leads through the boot scene, where there is nothing to do: the game goes straight on.
void LevelLoader::OnSceneLoaded(Scene& scene) {
    // Every scene that loads is reported here, but only the boot scene has to be left again at
    // once.
    if (scene.BuildIndex() != kBootScene) return;
    GameData::instance->goingHome = false;
    ActivatePendingOrNextMap();
}

// --- Loading ---

void LevelLoader::SetIndex(int index) { PreviousIndex = std::exchange(Index, index); }

void LevelLoader::LoadLevel(bool loadingActivation) {
    if (loadingActivation) ActiveLoading(true);
    // The wipe is started before this test, so a call during a pending load still closes it. The
    // scene that follows is then the earlier one, although `Index` already holds the new number.
    if (operation) return;

    operation = World::Get().BeginLoad(ManualLevelLoading ? LevelIndex : Index);
    operation->allowActivation = false;
}

void LevelLoader::LoadMenuScene(MenuScene menu, bool loadingActivation) {
    SetIndex(scenesGUI->BuildIndexOf(menu));
    LoadLevel(loadingActivation);
}

void LevelLoader::StartActivateSceneCoroutine() {
    // The exchange sets the flag and returns its old value, so only the first of several calls
    // starts the routine.
    if (!std::exchange(activating, true)) StartRoutine(ActivateScene());
}

void LevelLoader::ActivatePendingOrNextMap() {
    // This reaches LoadLevel without a wipe and so fills `operation`, giving the routine something
    // to wait for.
    if (!operation) PanelLoader::instance->FindEligibileScene(false);
    StartActivateSceneCoroutine();
}

// Can be started before any load has begun, so it waits first for `operation` to appear and then
// for its progress.
Routine LevelLoader::ActivateScene() {
    while (!operation || operation->Progress() < SceneLoad::kReady) co_await NextFrame();

    // The wipe stays closed over the boot scene, since OnSceneLoaded moves straight on from there.
    if (operation->BuildIndex() != kBootScene) effectAnim->Play("CircleOut");
    operation->allowActivation = true;
    // Clearing both lets the next LoadLevel and the next activation through. It comes last because
    // the lines above still need the load.
    operation = nullptr;
    activating = false;
}

void LevelLoader::ManualLevelLoad(int index) {
    if (World::Get().HasScene(index)) World::Get().LoadAtOnce(index);
}

void LevelLoader::DisplayLevel(const SceneObject& scene) {
    levelList->SetActive(true);
    GameObject& row = levelList->SpawnChild(levelRow);
    row.Child(0).Require<Text>().SetText("Scene name Path: " + scene.SceneName());
    row.Child(1).GetInChildren<Text>()->SetText("Load " + scene.SceneName());

    // Looked up now and captured by value, so the click does not depend on `scene` still existing.
    const int index = World::Get().BuildIndexOf(scene.SceneName());
    row.Child(1).Require<Button>().onClick.Subscribe(this, [this, index] { ManualLevelLoad(index); });
}

// --- The wipe ---

void LevelLoader::ActiveLoading(bool effect) {
    loadingPanel->SetActive(true);
    if (effect) effectAnim->Play("CircleIn");
}

void LevelLoader::DisactiveLoading() { StartRoutine(OpenNextFrame()); }

Routine LevelLoader::OpenNextFrame() {
    co_await NextFrame();
    effectAnim->Play("CircleOut");
}

// --- Destinations ---

void LevelLoader::LoadHomeScene() { PanelLoader::instance->FindEligibileScene(true); }

bool LevelLoader::GiftScene() const { return SaveData::Instance().GetKeysCount() >= SaveData::kKeysForGift; }

void LevelLoader::ExitGiftScene() {
    GameData::instance->popupPermission = false;
    SaveData::Instance().ResetLuckyKeys();
    // The flag is only read here. OnSceneLoaded clears it once the boot scene has arrived.
    if (GameData::instance->goingHome) {
        SetIndex(kBootScene);
        LoadLevel(true);
    } else {
        LoadLeaderboardScene();
    }
}

void LevelLoader::LoadHomeLeaderboard() {
    GameData::instance->SetUIPanelState(GameData::kHomeBoard);
    LoadMenuScene(MenuScene::Leaderboard);
}

void LevelLoader::LoadRoomScene() {
    GameData::instance->SetItemNotificationOn(GameData::kRoomBadge, 0);
    LoadMenuScene(MenuScene::Room);
}

void LevelLoader::LoadWeaponScene() {
    GameData::instance->SetItemNotificationOn(GameData::kWeaponBadge, 0);
    LoadMenuScene(MenuScene::WeaponShop);
}

void LevelLoader::LoadSkinScene() {
    GameData::instance->SetItemNotificationOn(GameData::kSkinBadge, 0);
    LoadMenuScene(MenuScene::SkinShop);
}

void LevelLoader::LoadMissionScene() {
    GameData::instance->SetItemNotificationOn(GameData::kMissionBadge, 0);
    LoadMenuScene(MenuScene::Missions);
}

}  // namespace dustup
