/*
 * Gathers the scene's ragdoll puppets and, when shuffling is on, deals the fighters out over one
 * another's start positions. The round's start then puts each puppet into the `Puppet` state. The
 * positions recorded by the shuffle also serve revivals.
 */
#include "game/fighters/brain/puppets_manager.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"

namespace dustup {

void PuppetsManager::OnCreate() {
    Singleton::OnCreate();
    puppets = FindAllInScene<RagdollPuppet>();
    if (RandomSpawnPoints) ShuffleFighters();
}

void PuppetsManager::ShuffleFighters() {
    RefList<Brain> fighters = FindAllInScene<Brain>();
    std::erase_if(fighters, [](const Brain* fighter) { return fighter->Get<AiRuntime>() != nullptr; });

    for (const Brain* fighter : fighters) {
        allSpawnPositions.push_back(fighter->FighterRoot().Position());
        // Agents are switched off in this first pass, before the second loop moves a root.
        if (NavAgent* agent = fighter->Get<NavAgent>()) agent->SetEnabled(false);
    }

    std::vector<Vec3> shuffled = allSpawnPositions;
    GameRandom().Shuffle(shuffled);
    // The shuffled list is a copy of equal length, so no two fighters get the same entry, though
    // one may draw its own.
    for (size_t i = 0; i < fighters.size(); ++i) fighters[i]->FighterRoot().SetPosition(shuffled[i]);
}

void PuppetsManager::OnStart() {
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &PuppetsManager::OnLevelStart);
    if (const Brain* player = BrainFinder::Instance().GetPlayerBrain()) {
        NoneRandomPlayerStartPosition = player->FighterRoot().Position();
    }
}

void PuppetsManager::OnLevelStart() {
    for (RagdollPuppet* puppet : puppets) {
        if (puppet) puppet->SetState(PuppetState::Puppet);
    }
}

Vec3 PuppetsManager::GetRandomSpawnPosition() const {
    // Manual points win. The position list stays empty without a shuffle, and then the player's
    // start position is used.
    if (manualSpawn) return GameRandom().Pick(manualSpawnPoints)->Position();
    if (allSpawnPositions.empty()) return NoneRandomPlayerStartPosition;
    return allSpawnPositions[GameRandom().Range(0, Count(allSpawnPositions) - 1)];
}

}  // namespace dustup
