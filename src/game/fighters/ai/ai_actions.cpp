/*
 * Turns a bot's state into one action per frame, carried out by its movement strategy. SetMyState
 * stores the state and chooses the action, which Update then runs. A throw spin takes over the
 * movement until it is stopped.
 */
#include "game/fighters/ai/ai_actions.h"

#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_move.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

/// A bot may be paired with a reserve that has not dropped in yet.
bool CanBeChased(const Brain* target) {
    if (!target || !target->IsInPlay()) return false;
    const AiRuntime* reserve = target->Get<AiRuntime>();
    return !reserve || !reserve->IsWaiting();
}

}  // namespace

void AiActions::OnCreate() { myMove = Get<AiMove>(); }

void AiActions::Update() {
    // No action is set until a state has been chosen, hence the null test.
    if (myState != AiState::Special && CurrentAction) (this->*CurrentAction)();
}

void AiActions::SetMyState(AiState state) {
    myState = state;
    ChooseAction();
}

void AiActions::ChooseAction() {
    if (GameEvents::Instance().RoundIsOver) return;
    if (myState == AiState::HangingAround) CurrentAction = &AiActions::HangAroundAction;
    // Special matches neither line and leaves the old action in place; Update keeps it from
    // running.
    if (myState == AiState::Following) CurrentAction = &AiActions::FollowAction;
}

void AiActions::Chase(Brain* target) {
    SetMyState(AiState::Following);
    currentTarget = target;
}

void AiActions::SetGrabbedEnemy(bool grabbed) {
    grabbedEnemy = grabbed;
    SetThrowing(grabbed);
}

void AiActions::SetThrowing(bool spinning) {
    throwing = spinning;
    if (spinning) {
        myMove->GoOnThrowingMoves();
    } else {
        myMove->StopThrowingMoves();
    }
}

void AiActions::HangAroundAction() {
    if (throwing) return;
    // Reached when a spin was stopped while the bot still holds something: the spin starts again.
    if (grabbedEnemy) return SetThrowing(true);
    myMove->HangAround();
}

void AiActions::FollowAction() {
    constexpr float kPatience = 3;
    if (throwing) return;

    if (CanBeChased(currentTarget)) {
        if (grabbedEnemy) return SetThrowing(true);
        return myMove->MoveToTarget(currentTarget->Owner());
    }

    noTargetTimer += Time::Delta();
    if (noTargetTimer > kPatience) {
        // Read afresh from the manager, so a revived player is found. If the player cannot be
        // chased either, the wait starts over.
        currentTarget = AiManager::Instance()._playerBrain;
        noTargetTimer = 0;
    }
}

}  // namespace dustup
