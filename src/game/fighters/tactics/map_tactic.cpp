/*
 * Runs the loop that the map tactics share and turns their decisions into states and targets for
 * `AiActions`. `OnCreate` has to run first, as the loop and the helpers use the references it
 * fetches; a tactic that overrides it must call it.
 */
#include "game/fighters/tactics/map_tactic.h"

#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {

void MapTactic::OnCreate() {
    myBrain = Require<Brain>();
    myActions = Require<AiActions>();
}

Routine MapTactic::ChooseActions() {
    co_await Seconds(startDelay);
    while (!myBrain->Dead()) {
        // Reading the flag also clears it, so one `SkipAFrame` costs one decision: set in frame 1,
        // it skips frame 2, and frame 3 decides again.
        if (!std::exchange(skipsAFrame, false)) Decide();
        co_await NextFrame();
    }
}

void MapTactic::Chase(Brain& target) { myActions->Chase(&target); }

void MapTactic::GoTo(Vec3 point) {
    myActions->SetMyState(AiState::HangingAround);
    Require<AiPhsysicalMove>().hangoutTarget->SetPosition(point);
}

void MapTactic::Hold() { myActions->SetMyState(AiState::Special); }

void MapTactic::SetRunning(bool running) { myActions->run = running ? 1 : 0; }

void MapTactic::WakeRagdollOnce() {
    if (!std::exchange(wokeRagdoll, true)) myBrain->MuscleRig->SetMode(RigMode::Active);
}

Brain& MapTactic::Player() { return *AiManager::Instance()._playerBrain; }

void AiSpecialPark::Decide() {
    // The fallback is stored, so the bot stays with the player afterwards, until the player is out
    // of play or another target is set.
    if (!targetBrain || !targetBrain->IsInPlay()) targetBrain = Player();
    Chase(*targetBrain);
}

}  // namespace dustup
