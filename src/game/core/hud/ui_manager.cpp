/*
 * Connects the round's events to the display and to the saved results. OnStart subscribes to the
 * intro, win and lose events; the intro shows the joystick and the HUD. WinDelay and LoseDelay
 * both store the round through RecordRound, wait a frame, and then hand over to the key
 * collection, which gives a key after a win or opens the leaderboard after a loss.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/results/key_collection.h"
#include "game/core/results/lucky_keys.h"
#include "game/core/results/ui_score_coin.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/upgrades/upgrade_button.h"
#include "game/menus/services/analytics_event_manager.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

constexpr Vec3 kConfettiOffset{-0.23f, 1.12f, 2.73f};
constexpr float kNotchDelay = 1;

}  // namespace

void UIManager::OnCreate() {
    Singleton::OnCreate();
    if (auto* joystick = FindInScene<Joystick>()) {
        // The joystick's parent is remembered and hidden here, and OnLevelStart shows it again.
        JoystickPanel = joystick->Owner().Parent();
        JoystickPanel->SetActive(false);
    }
}

void UIManager::OnStart() {
    GameEvents& round = GameEvents::Instance();
    round.LevelIntroEvent.Subscribe(this, &UIManager::OnLevelStart);
    round.WinEvent.Subscribe(this, &UIManager::OnPlayerWin);
    round.LoseEvent.Subscribe(this, &UIManager::OnPlayerLose);

    if (nxtLevelBtn) nxtLevelBtn->onClick.Subscribe(this, [] { LevelLoader::instance->LoadHomeScene(); });
    if (confettiVfx && Camera::Main()) {
        // Spawned under the main camera, so the confetti moves with the view. Without a prefab or
        // a camera, `inGameConffeti` is left unset.
        GameObject& confetti = Camera::Main()->Owner().SpawnChild(confettiVfx, {kConfettiOffset});
        inGameConffeti = confetti.GetInChildren<ParticleEffect>();
    }
}

void UIManager::OnLevelStart() {
    JoystickPanel->SetActive(true);
    ActiveHUD();
    // The HUD is laid out once more a second after it is shown.
    CallAfter(kNotchDelay, &UIManager::FixNotchWithDelay);
}

void UIManager::FixNotchWithDelay() { Ui::LayOut(*HUD); }

Routine UIManager::WinDelay() {
    // Recorded before the wait, so the key step in the next frame comes after the saving.
    RecordRound(true);
    co_await NextFrame();
    keyCollection->PlayerGetKey();
}

Routine UIManager::LoseDelay() {
    RecordRound(false);
    co_await NextFrame();
    keyCollection->OpenLeaderboard();
}

void UIManager::RecordRound(bool won) {
    // Set before anything else, so that whatever reads it during the calls below finds this
    // round's result.
    GameData::instance->isWon = won;
    UIScoreCoin::Instance().GetLevelScore();
    UIScoreCoin::Instance().SaveTotalScore();

    GameData& data = *GameData::instance;
    data.SetUIPanelState(GameData::kResultBoard);
    won ? data.SaveWonRounds() : data.SaveLostRounds();
    SaveData::Instance().SaveGameRounds();
    SaveData::Instance().SaveVirtualLevel(false);
    AnalyticsEventManager::instance->CompleteEvent(data.levelName, won);
    // Upgrade limits hold for one round, so they are reset for both outcomes.
    UpgradeButton::ResetRoundLimits();
}

void UIManager::UpdateEarnedKeysUI() {
    // Every slot is emptied before the held keys are shown, so no golden key is left over when the
    // count has fallen.
    for (Image* slot : keys) slot->sprite = emptyKey;
    ShowLuckyKeys(keys, goldenKey, *threeKeysBox);
}

// No index is set here, so the loader takes the one set last, which is the current map unless
// another scene was chosen since.
void UIManager::RetryLevelButton() { LevelLoader::instance->LoadLevel(true); }

void UIManager::WatchTripeXRewardedVideo() {
    AdsController::instance->ShowRewardedVideo(RewardedType::TripleX);
}

void UIManager::PlayCoinCollectionVfx() {
    // The effect is optional: without one, the call does nothing.
    if (uiCollectionVFX) uiCollectionVFX->PlayUICollectVfx(0);
}

}  // namespace dustup
