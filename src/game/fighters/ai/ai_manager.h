#pragma once

#include "game/core/singleton.h"
#include "game/core/start_order.h"

namespace dustup {

class AiActions;
class AiBrain;
class Brain;
class PlayerBrain;

/// The bot director: it sets the bots on their targets, brings in the reserves, and finds them places to
/// wander to.
class AiManager : public QuarnUtility::Singleton<AiManager> {
public:
    static constexpr int kStartOrder = start_order::kBotDirector;

    bool RisingAcid = false;      ///< Wanderers look for dry ground.
    bool SpringData = false;      ///< Navigating bots route through the jump pads.
    bool SpecialActions = false;  ///< Each bot follows its map tactic, and is not paired.

    Ref<PlayerBrain> _playerBrain;  ///< The player's present fighter: a revive replaces it.
    RefList<AiBrain> aiBrains;      ///< In scene order, reserves included.
    RefList<AiActions> aiBots;
    RefList<AiActions> runtimeBots;  ///< The reserves that have yet to come in.
    int BotsAfterPlayer = 0;

    PlayerBrain* GetPlayerBrainAsTarget() const { return _playerBrain; }

    /// The player for the first two bots that ask, then another bot.
    Brain* GetRandomTarget(const Brain& receiver);

    /// Turns `hanger` on the player once its target is dead.
    Routine OnTargetDeath(Ref<AiBrain> hanger, Ref<Brain> target);

    /// A bot has died: the next reserve comes in.
    void CheckThisDeadBrain(const Brain& deadBrain);

    /// Somewhere to wander to, or `currentPos` if the pick was crowded. `myBrain` may be null.
    Vec3 GetRandomFarPosition(Vec3 currentPos, const Brain* myBrain) const;
    bool IsDestinationValid(Vec3 destination, const Brain* myBrain) const;
    Vec3 GetSafePosition() const;
    Vec3 GetRandomPositionInArea() const;

    void OnLevelStart();
    void OnPlayerRevive(PlayerBrain& revivedBrain);

    void OnCreate() override;
    void OnStart() override;

private:
    void PairBots();
    Brain* FirstTargetOf(int bot);
};

}  // namespace dustup
