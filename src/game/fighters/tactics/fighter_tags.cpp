/*
 * Looks the player's body up through the manager on every call, so that callers follow a change of
 * `_playerBrain`, and has the grab sensor change its collider data a quarter of a second after the
 * start.
 */
#include "game/fighters/tactics/fighter_tags.h"

#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/pick_up_physics.h"

namespace dustup {
namespace {

constexpr float kFixDelay = 0.25f;

}  // namespace

void BalloonSpecialFix::OnStart() { CallAfter(kFixDelay, &BalloonSpecialFix::FixWithDelay); }

void BalloonSpecialFix::FixWithDelay() {
    Owner().GetInChildren<PickUpPhysics>(GameObject::Search::All)->ChangeColliderData();
}

GameObject& PlayerObject() { return AiManager::Instance()._playerBrain->Owner(); }

}  // namespace dustup
