/*
 * Sets up the home screen and hands over to the round. OnStart fills in balances, progress and
 * footer locks, spawns the dialogs and connects the buttons, most of them straight to the level
 * loader. StartRound begins the level intro, hides this object and moves the shared pieces to
 * where they outlive it. The developers' methods at the end check `testButtons` before they act.
 */
#include "game/menus/home/ui_start_menu.h"

#include "engine/base/parse.h"
#include "engine/platform/prefs.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "game/core/flow/level_loader.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/results/key_collection.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/dialogs/warning_container.h"
#include "game/menus/missions/mission_manager.h"
#include "game/presentation/effects/vibration_setting.h"

namespace dustup {
namespace {

constexpr int kRoomBarSession = 14;
constexpr int kHighestTestSession = 9999;

void Configure(const UIStartMenu::FooterButton& footer, bool unlocked, GameData::Badge badge) {
    footer.button->interactable = unlocked;
    if (footer.lock) footer.lock->SetActive(!unlocked);
    // A locked menu shows no badge, even if something new waits in it.
    footer.badge->SetActive(unlocked && GameData::instance->GetItemNotificationState(badge));
}

}  // namespace

void UIStartMenu::OnStart() {
    CheckTestButtons();
    DisactiveBlocker();
    OfferNewGame(WarningContainer::IsNewGameOnOffer());
    ConfigFooterButtons();
    // Spawned for each scene that has a home screen; the back key and the warning button look them
    // up there.
    for (const auto dialog : {kToastResource, kWarningResource, kExitResource, kPauseResource})
        SpawnDialog(dialog);
    SetBalances();
    ShowProgress();
    BindButtons();
    RestrictMissionNotificationIcon();
}

void UIStartMenu::BindButtons() {
    // Fetched once for all subscriptions, so the loader must exist before this screen starts.
    LevelLoader* loader = LevelLoader::instance;
    startBtn->onClick.Subscribe(this, &UIStartMenu::StartRound);
    shopBtn->onClick.Subscribe(loader, &LevelLoader::LoadShopScene);
    lbBtn->onClick.Subscribe(loader, &LevelLoader::LoadHomeLeaderboard);
    skinButton.button->onClick.Subscribe(loader, &LevelLoader::LoadSkinScene);
    weaponButton.button->onClick.Subscribe(loader, &LevelLoader::LoadWeaponScene);
    missionButton.button->onClick.Subscribe(loader, &LevelLoader::LoadMissionScene);
    roomButton.button->onClick.Subscribe(loader, &LevelLoader::LoadRoomScene);
}

void UIStartMenu::StartRound() {
    // The settings stay over the round, but a drop-down left open at the start would lie over the fight.
    if (auto* settings = settingButton->Get<VibrationSetting>()) settings->CloseDropDown();
    // Moved out before this object is switched off below, so that it doesn't vanish with the rest.
    settingButton->SetParent(fullCanvas);
    GameData::instance->popupPermission = true;
    GameEvents::Instance().BeginLevelIntro();

    background->SetActive(false);
    playerInfoPanel->SetActive(false);
    Owner().SetActive(false);

    // The HUD's key row takes over the place of the header's own: same parent, first among its
    // siblings, same local transform. The transform is copied after the change of parent, because
    // it is relative to the parent.
    GameObject& hudKeys = UIManager::Instance().keyCollection->keyParent->Owner();
    hudKeys.SetParent(keyParent->Parent());
    hudKeys.SetSiblingIndex(0);
    hudKeys.SetLocalTransform(keyParent->LocalTransform());
    keyParent->SetActive(false);
}

void UIStartMenu::SetBalances() {
    coinsText->SetNumber(SaveData::Instance().GetCurrentScoredCoins());
    goinText->SetNumber(GameData::instance->GetGoin());
}

// Reads everything afresh, so it can be called again whenever progress changes, as ResetNGState
// and SetBarSession do.
void UIStartMenu::ShowProgress() {
    levelText->SetText(fmt::format("LEVEL {}", GameData::instance->GetPlayerLevel()));
    progressBar->fillAmount = Prefs::Get().GetFloat(GameData::kProgressStartValueKey);
    UIManager::Instance().UpdateEarnedKeysUI();
}

void UIStartMenu::ConfigFooterButtons() {
    Configure(skinButton, true, GameData::kSkinBadge);
    Configure(weaponButton, true, GameData::kWeaponBadge);
    Configure(missionButton, MissionManager::AreMissionsUnlocked(), GameData::kMissionBadge);
    // The room opens by session count: 13 keeps the lock, 14 removes it.
    Configure(roomButton, GameData::instance->GetBarSession() >= kRoomBarSession, GameData::kRoomBadge);
}

void UIStartMenu::RestrictMissionNotificationIcon() {
    // With no mission manager, the icon stays as the scene has it.
    if (MissionManager::instance)
        missionNotificationIcon->SetActive(MissionManager::instance->HasAnyUnclaimedMission());
}

void UIStartMenu::ActiveHeader() {
    fullCanvas->SetActive(true);
    header->SetActive(true);
}

void UIStartMenu::ToggleHeader(bool shown) {
    header->SetActive(shown);
    settingButton->SetActive(shown);
}

void UIStartMenu::OfferNewGame(bool offered) {
    // The button and both notices change together, so no notice points to an offer that is gone.
    newGamePlusButton->interactable = offered;
    settingNotification->SetActive(offered);
    ngNotification->SetActive(offered);
}

void UIStartMenu::ResetNGState() {
    OfferNewGame(false);
    ShowProgress();
}

bool UIStartMenu::CheckIfFirstTime() {
    // Both stages must still be at 1 or below; raising either one to 2 ends it.
    return GameData::instance->GetCoinStage() <= 1 && GameData::instance->GetHitPowerStage() <= 1;
}

// --- For developers ---

void UIStartMenu::CheckTestButtons() {
    for (GameObject* object : testObjects) object->SetActive(LevelLoader::instance->testButtons);
}

std::optional<int> UIStartMenu::TypedNumber() const {
    // Yields nothing when test buttons are off or the text is no integer, so the callers need just
    // one check for both cases.
    return LevelLoader::instance->testButtons ? ParseInteger(levelField->String()) : std::nullopt;
}

void UIStartMenu::LoadManualLevel() {
    const std::optional<int> index = TypedNumber();
    // A number with no scene behind it is dropped before the loader's index is touched.
    if (!index || !World::Get().HasScene(*index)) return;
    LevelLoader::instance->SetIndex(*index);
    LevelLoader::instance->LoadLevel(true);
}

void UIStartMenu::SetBarSession() {
    const std::optional<int> session = TypedNumber();
    // Accepts 0 to 9999, both included.
    if (!session || *session < 0 || *session > kHighestTestSession) return;
    GameData::instance->SetBarSession(*session);
    ShowProgress();
    // The room's lock depends on the session, so typing 14 opens it at once and 13 closes it
    // again.
    ConfigFooterButtons();
}

void UIStartMenu::KillemAll() {
    if (!LevelLoader::instance->testButtons) return;
    for (AiBrain* bot : FindAllInScene<AiBrain>()) bot->DieTest();
}

}  // namespace dustup
