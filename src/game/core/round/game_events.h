#pragma once

#include "engine/base/event.h"
#include "engine/base/lists.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"

namespace dustup {

class AiBrain;
class Brain;
class PlayerBrain;

/// Runs one round: frozen until it is begun, then won when the last bot dies, or lost when the player does
/// and takes no revive. Everything else on a map hears of these moments through its events.
class GameEvents : public QuarnUtility::Singleton<GameEvents> {
public:
    static constexpr int kStartOrder = start_order::kPlayerUsers;

    using CharacterEventHandler = Event<PlayerBrain&>;
    using AiDeath = Event<AiBrain&>;

    Event<> LevelIntroEvent;  ///< The HUD, the cameras, the bots and the player's input come on.
    Event<> LevelStartEvent;  ///< Right after the intro: the time score, hazards and weapons start.
    Event<> WinEvent;
    Event<> LoseEvent;
    CharacterEventHandler PlayerReviveEvent;  ///< Another body is the player from now on.
    AiDeath AiDeathEvent;

    bool RoundIsOver = false;
    RefList<AiBrain> availableRoundBrains;  ///< Reserves included.
    RefMap<AiBrain, bool> BrainDeathInfoDictionary;
    int playerKillsThisRound = 0;
    bool onRevivePanelEvents = false;  ///< The revive offer is open.

    void BeginLevelIntro();
    void StartGame();

    void ReceiveDeathReport(AiBrain& aiBrain, bool killedByPlayer);
    bool AliveAiInGame() const;

    void HandlePlayerDeath();

    /// The outcome of the revive offer.
    void CanPlayerRevive(bool canRevive);

    /// Whichever comes first decides the round.
    void PlayerWin();
    void PlayerLose();

    /// Announces the female body as the player, once the skin applier has swapped it in.
    Routine FireFemalePlayerEvent(Ref<Brain> newBrain);

    /// Hands the new body what the old one has gained since it was built, such as a map's tag.
    static void DuplicateOldBrainComponents(Brain& newBrain, const Brain& oldBrain);

    void GoToSlowMotion();

    void OnCreate() override;
    void OnStart() override;

private:
    void CreatePlayersClone();
    Routine CheckForWinCondition();
    void CheckMissionsOnWin() const;

    void RevivePanelWithDelay();
    void Revive();
    void ActivateCloneInputWithDelay();
    void LoseForGood();
    void ShowJoystick(bool show) const;

    Routine SlowMotion();

    Ref<PlayerBrain> _initPlayerBrain;  ///< The body that the scene was built with.
    Ref<PlayerBrain> _playerBrain;      ///< The body that began the round. A revive does not replace it.
    Ref<PlayerBrain> _playerClone;      ///< Inactive until the revive.
    Ref<RunningRoutine> slowMotionRoutine;
    bool _canRevive = true;
    bool revivedOnce = false;
};

}  // namespace dustup
