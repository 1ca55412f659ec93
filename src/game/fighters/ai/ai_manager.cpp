/*
 * Directs the bots of a round: finds them, has them dressed, gives them targets, calls in reserves
 * and picks points to wander to. Bots are switched off when found and wake at the level intro.
 * Unless the map has special actions, OnStart pairs them by their number, and from three bots up a
 * routine per bot waits for its target to die. The player's brain is replaced on a revive, so it
 * is read at the moment of use.
 */
#include "game/fighters/ai/ai_manager.h"

#include <vector>

#include "engine/base/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/core/round/level_manager.h"
#include "game/economy/skins/body_pieces.h"
#include "game/economy/skins/skin_picker.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/ai/ai_special_actions.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

constexpr int kMostBots = 5;
constexpr int kMostBotsAfterPlayer = 2;
constexpr float kElbowRoom = 5;

}  // namespace

void AiManager::OnCreate() {
    Singleton::OnCreate();
    _playerBrain = FindInScene<PlayerBrain>();
    aiBots = FindAllInScene<AiActions>();
    aiBrains = FindAllInScene<AiBrain>();

    for (AiActions* bot : aiBots) {
        bot->SetEnabled(false);
        // Reserves are bots that have an AiRuntime; they are called in later in the order found
        // here.
        if (bot->Get<AiRuntime>()) runtimeBots.push_back(bot);
    }
}

void AiManager::OnStart() {
    GameEvents::Instance().LevelIntroEvent.Subscribe(this, &AiManager::OnLevelStart);
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &AiManager::OnPlayerRevive);

    if (SkinPicker* picker = SkinPicker::Existing()) {
        for (AiBrain* bot : aiBrains) {
            const BodyPieces pieces = BodyPieces::Of(bot->FighterRoot());
            picker->ApplyRandomSkin(pieces.body, pieces.head, pieces.beltFront.Owner(), *bot);
        }
    }

    // The map's tactic takes the place of pairing, so no target watch runs with it.
    if (SpecialActions) {
        for (AiBrain* bot : aiBrains) bot->Require<AiSpecialActions>().ApplyActions();
    } else {
        PairBots();
    }
}

void AiManager::OnLevelStart() {
    for (AiActions* bot : aiBots) {
        bot->SetEnabled(true);
        NavAgent* agent = bot->Get<NavAgent>();
        // A reserve's agent is left off here, as it has not dropped in yet.
        if (agent && !bot->Get<AiRuntime>()) agent->SetEnabled(true);
    }
}

void AiManager::OnPlayerRevive(PlayerBrain& revivedBrain) { _playerBrain = revivedBrain; }

// --- Targets ---

void AiManager::PairBots() {
    const int count = Count(aiBrains);
    // More than five bots get no target here.
    if (count > kMostBots) return;

    std::vector<Brain*> targets;
    for (int bot = 0; bot < count; ++bot) {
        Brain* target = targets.emplace_back(FirstTargetOf(bot));
        aiBrains[bot]->Require<AiActions>().Chase(target);
        // Each of five is watched as soon as it is paired, since a watch that ends at once gives its place
        // after the player back to the bots that come next.
        if (count == kMostBots) StartRoutine(OnTargetDeath(aiBrains[bot], target));
    }
    // Five are watched already, and one or two chase the player from the start, so there is no
    // later target to switch to.
    if (count == kMostBots || count <= kMostBotsAfterPlayer) return;

    // Three or four pair off first, and then are watched, in their order.
    for (int bot = 0; bot < count; ++bot) StartRoutine(OnTargetDeath(aiBrains[bot], targets[bot]));
}

/// One or two bots go for the player. Three or four pair off, and one that is left over takes the player.
Brain* AiManager::FirstTargetOf(int bot) {
    const int count = Count(aiBrains);
    if (count == kMostBots) return GetRandomTarget(*aiBrains[bot]);

    // Neighbours pair up: 0 with 1, 2 with 3. Of three bots, bot 2 would get partner 3, which
    // equals the count, so it takes the player.
    const int partner = bot % 2 == 0 ? bot + 1 : bot - 1;
    if (count <= kMostBotsAfterPlayer || partner == count) return _playerBrain;
    return aiBrains[partner];
}

Brain* AiManager::GetRandomTarget(const Brain& receiver) {
    if (BotsAfterPlayer < kMostBotsAfterPlayer) {
        ++BotsAfterPlayer;
        return _playerBrain;
    }
    // Once the player's places are taken, the first other bot in the list is chosen: bot 0 would
    // get bot 1, and every later one gets bot 0.
    for (AiBrain* bot : aiBrains) {
        if (bot != &receiver) return bot;
    }
    return nullptr;
}

// An unset target ends the wait at once, just as a dead one does. A hanger that outlives its
// target turns on the player, and a dead one that was after the player gives its place back. Not
// every chase of the player was counted, so the count is tested before it is lowered.
Routine AiManager::OnTargetDeath(Ref<AiBrain> hanger, Ref<Brain> target) {
    while (target && !target->Dead()) co_await NextFrame();

    AiActions& actions = hanger->Require<AiActions>();
    if (!hanger->Dead()) {
        actions.Chase(_playerBrain);
    } else if (actions.currentTarget == GetPlayerBrainAsTarget() && BotsAfterPlayer > 0) {
        --BotsAfterPlayer;
    }
}

// Each call brings in one reserve, whichever fighter died, until none are left.
void AiManager::CheckThisDeadBrain(const Brain& /*deadBrain*/) {
    if (runtimeBots.empty()) return;

    AiActions& reserve = *runtimeBots.front();
    runtimeBots.erase(runtimeBots.begin());
    reserve.Require<AiRuntime>().bringAi();
    reserve.SetEnabled(true);
}

// --- Wandering ---

Vec3 AiManager::GetRandomFarPosition(Vec3 currentPos, const Brain* myBrain) const {
    if (RisingAcid) return GetSafePosition();

    const Vec3 point = GetRandomPositionInArea();
    // One try per call: if the point is too near a fighter, the bot's own position is returned and
    // it stays where it is.
    return IsDestinationValid(point, myBrain) ? point : currentPos;
}

bool AiManager::IsDestinationValid(Vec3 destination, const Brain* myBrain) const {
    // A fighter 4.9 away rules the point out, one at exactly 5 does not. Unset, inactive and own
    // entries are passed over, and with a null myBrain no active fighter is exempt.
    return AllOf(BrainFinder::Instance().AvailableBrains, [&](const Brain* other) {
        return !other || other == myBrain || !other->Owner().IsActive() ||
               Distance(other->Position(), destination) >= kElbowRoom;
    });
}

Vec3 AiManager::GetSafePosition() const { return LevelManager::Instance().GetSafePositionInLevelArea(); }

Vec3 AiManager::GetRandomPositionInArea() const { return LevelManager::Instance().GetPositionInArea(); }

}  // namespace dustup
