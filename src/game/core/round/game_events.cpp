/*
 * Drives a round from its frozen start to a single win or loss. `BeginLevelIntro` raises the
 * opening events and starts a routine that waits until each bot in the death map is marked dead.
 * `HandlePlayerDeath` leads to a win, a revive offer or a loss, and a revive swaps in a copy of
 * the player made at the start. `RoundIsOver` guards both endings, so only the first one pays out
 * and raises its event.
 */
#include "game/core/round/game_events.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/joystick.h"
#include "game/core/debug_log.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/results/ui_score_coin.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/brain/puppets_manager.h"
#include "game/fighters/locomotion/player_move.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/effects/vibration.h"
#include "game/presentation/hud/ui_icon_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kReviveOfferDelay = 1.2f;
constexpr float kReviveInputDelay = 0.5f;
constexpr float kSlowMotionScale = 0.2f;
constexpr float kSlowMotionRealSeconds = 3;
constexpr int kBotsOnTheJet = 4;

bool BrainHasComponent(const Brain& brain, const Component& like) { return brain.Owner().Has(like.Type()); }

/// Only a `CopyableComponent` comes along. Everything that a fighter can gain is one.
void CopyComponent(const Component& original, GameObject& destination) { original.CopyTo(destination); }

}  // namespace

void GameEvents::OnCreate() {
    Singleton::OnCreate();
    availableRoundBrains = FindAllInScene<AiBrain>();
    // Each bot needs an entry from the start, since the win check looks only at this map. Reserves
    // that have not yet fought therefore hold the win back too.
    for (AiBrain* bot : availableRoundBrains) BrainDeathInfoDictionary[*bot] = false;
    _initPlayerBrain = _playerBrain = FindInScene<PlayerBrain>();

    // A menu with a fighter in it gets a controller on demand, but never has a round to wait for.
    if (!WasMadeOnDemand()) GameSpeed::Instance().Set(0);
}

void GameEvents::OnStart() {
    if (!WasMadeOnDemand() && !SkinApplier::IsMenu()) CreatePlayersClone();
}

void GameEvents::CreatePlayersClone() {
    // Looked up again because the player's body may have been swapped since `OnCreate`.
    // `_initPlayerBrain` keeps pointing to the first one.
    _playerBrain = FindInScene<PlayerBrain>();
    if (!_playerBrain) return;

    // The copy is taken before the fight, so a revived player starts from an unhurt body. It stays
    // inactive until `Revive`.
    GameObject& copy = _playerBrain->FighterRoot().Copy(false);
    copy.name = "---RevivedPlayer-Root";
    _playerClone = copy.GetInChildren<PlayerBrain>();
    if (SkinApplier::Existing()) SkinApplier::DressInCurrentSkin(*_playerClone);
}

// --- The round ---

void GameEvents::BeginLevelIntro() {
    if (auto* ui = UIManager::Existing()) ui->TutorialCanvas->SetActive(false);
    LevelIntroEvent.Raise();
    StartGame();
}

void GameEvents::StartGame() {
    LevelStartEvent.Raise();
    StartRoutine(CheckForWinCondition());
    SoundManager::instance->Play("Ring");
    GameSpeed::Instance().SetNormal();
}

Routine GameEvents::CheckForWinCondition() {
    while (AliveAiInGame()) co_await NextFrame();
    // After the last death one more frame passes. If the round is decided in the meantime,
    // `PlayerWin` returns without effect.
    co_await NextFrame();
    PlayerWin();
}

bool GameEvents::AliveAiInGame() const {
    // An empty map counts as no bots alive, so a round without bots is won almost at once.
    return AnyOf(BrainDeathInfoDictionary, [](const auto& death) { return !death.value; });
}

void GameEvents::ReceiveDeathReport(AiBrain& aiBrain, bool killedByPlayer) {
    // The exchange marks the bot dead and returns the earlier mark, so a repeated report adds no
    // kill and raises no second event.
    if (std::exchange(BrainDeathInfoDictionary[aiBrain], true)) return;

    if (killedByPlayer) ++playerKillsThisRound;
    if (auto* icons = UIIconManager::Existing()) icons->CrossOutIcon(aiBrain);
    AiDeathEvent.Raise(aiBrain);
}

void GameEvents::PlayerWin() {
    if (RoundIsOver) return;

    CheckMissionsOnWin();
    RoundIsOver = true;
    // The key and coins are saved before `WinEvent`, so listeners already find them there;
    // `KeyCollection::PlayerGetKey` relies on the key being counted.
    SaveData::Instance().AddLuckyKey();
    UIScoreCoin::Instance().ScoreOnPlayerWin();
    WinEvent.Raise();
}

void GameEvents::CheckMissionsOnWin() const {
    const std::string& map = ActiveScene().Name();

    ReportMissions(Mission::DailyWin, Mission::WeeklyWin);
    if (map == "Level_7_Train") ReportMissions(Mission::DailyWinTrain);
    if (map == "Level_13_Balloon") ReportMissions(Mission::DailyWinBalloon);
    if (playerKillsThisRound == 1) ReportMissions(Mission::DailyWinWithOnlyOneKill);
    if (map == "Level_11_F117" && playerKillsThisRound == kBotsOnTheJet)
        ReportMissions(Mission::DailyF117KillAll);
    if (Contains(GlobalData::instance->ExoticUniqueIds, SaveData::Instance().GetCurrentSkin())) {
        ReportMissions(Mission::SecretKillWearingHeroSkin);
    }
}

void GameEvents::PlayerLose() {
    if (RoundIsOver) return;

    RoundIsOver = true;
    UIScoreCoin::Instance().ScoreOnPlayerLose();
    LoseEvent.Raise();
}

// --- The player's death, and the one revive ---

void GameEvents::HandlePlayerDeath() {
    // With no round there is nothing to win or lose.
    if (onRevivePanelEvents || WasMadeOnDemand()) return;
    // If the last bot is already dead when the player dies, the round is a win, not a draw or a
    // loss.
    if (!AliveAiInGame()) return PlayerWin();

    QuarnUtility::DebugLog::ShowColorLog("handling : ", _canRevive, "red");
    ShowJoystick(false);
    if (_canRevive && !revivedOnce) {
        CallAfter(kReviveOfferDelay, &GameEvents::RevivePanelWithDelay);
    } else {
        LoseForGood();
    }
}

void GameEvents::RevivePanelWithDelay() {
    // The last bot may have died during the 1.2 s delay. The waiting win routine then settles the
    // round, and no offer is shown.
    if (!AliveAiInGame()) return;

    onRevivePanelEvents = true;
    // Set when the offer opens, not when it is accepted, so a round makes one offer at most.
    revivedOnce = true;
    if (auto* ui = UIManager::Existing()) ui->ActiveRevivePanel();
    // Frozen under this object as the key; `Revive` must unfreeze with the same one.
    GameSpeed::Instance().Freeze(*this);
}

void GameEvents::CanPlayerRevive(bool canRevive) {
    QuarnUtility::DebugLog::ShowColorLog("can revive : ", canRevive, "cyan");
    _canRevive = canRevive;
    onRevivePanelEvents = false;
    if (canRevive) {
        Revive();
    } else {
        LoseForGood();
    }
}

void GameEvents::Revive() {
    PlayerBrain& copy = *_playerClone;
    // The old body is switched off but not destroyed. `_playerBrain` is still used to reach the
    // joystick, and its components may still be copied below.
    _playerBrain->FighterRoot().SetActive(false);
    ShowJoystick(true);

    // One unit above the spawn point, so that the body drops in rather than starting inside the
    // ground.
    copy.FighterRoot().SetPosition(PuppetsManager::Instance().GetRandomSpawnPosition() + kUp);
    copy.FighterRoot().SetActive(true);
    copy.Require<RigidBody>().SetKinematic(false);
    CallAfter(kReviveInputDelay, &GameEvents::ActivateCloneInputWithDelay);

    GameSpeed::Instance().Unfreeze(*this);
    GameSpeed::Instance().SetNormal();
    FollowCamera::Instance().ChangeFollowTarget(copy);
    FollowCamera::Instance().follow = true;

    PlayerReviveEvent.Raise(copy);
    // Copied from the body the scene was built with, after the listeners have heard of the new
    // one. A listener cannot count on the gained components being there yet.
    DuplicateOldBrainComponents(copy, *_initPlayerBrain);
    ReportMissions(Mission::DailyRevive, Mission::WeeklyRevive);
}

void GameEvents::ActivateCloneInputWithDelay() {
    // The round can be decided within the half second before this runs, and then the input stays
    // off.
    if (!RoundIsOver) _playerClone->PlayerMoveControls->SetEnabled(true);
}

void GameEvents::LoseForGood() {
    Vibration::Instance().HandheldVibrate();
    PlayerLose();
}

void GameEvents::ShowJoystick(bool show) const {
    const Joystick* joystick = _playerBrain->PlayerMoveControls->joystick;
    if (joystick) joystick->Owner().Parent()->SetActive(show);
}

Routine GameEvents::FireFemalePlayerEvent(Ref<Brain> newBrain) {
    co_await NextFrame();
    co_await NextFrame();
    // The first body may be gone after the two frames, in which case there is nothing to copy.
    if (_initPlayerBrain) DuplicateOldBrainComponents(*newBrain, *_initPlayerBrain);
    PlayerReviveEvent.Raise(newBrain->Require<PlayerBrain>());
}

void GameEvents::DuplicateOldBrainComponents(Brain& newBrain, const Brain& oldBrain) {
    oldBrain.Owner().ForEach<Component>([&](const Component& old) {
        // Components are matched by type, so what the new body already has keeps its own state.
        if (!BrainHasComponent(newBrain, old)) CopyComponent(old, newBrain.Owner());
    });
}

// --- Slow motion ---

void GameEvents::GoToSlowMotion() {
    // Without the stop, an earlier routine would end the new slow motion too soon: called again
    // after 2 s, it would last 1 s instead of 3.
    if (slowMotionRoutine) slowMotionRoutine->Stop();
    slowMotionRoutine = StartRoutine(SlowMotion());
}

Routine GameEvents::SlowMotion() {
    GameSpeed::Instance().Set(kSlowMotionScale);
    // Measured in real time; 3 s of game time at a scale of 0.2 would last 15 s.
    co_await RealSeconds(kSlowMotionRealSeconds);
    GameSpeed::Instance().SetNormal();
}

}  // namespace dustup
