/*
 * Sends the half body crawling from one random point to the next, with one trip running at a time.
 */
#include "game/fighters/ai/ai_half_move.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/fighters/ai/ai_manager.h"

namespace dustup {

void AiHalfMove::OnStart() {
    myAgent = Get<NavAgent>();
    myAgent->avoidance = AvoidanceQuality::None;
    Require<Animator>().SetBool("Crawl", true);
}

void AiHalfMove::Update() {
    if (!hangingAround && myAgent->IsEnabled()) StartRoutine(HangAround());
}

Routine AiHalfMove::HangAround() {
    const AiManager& director = AiManager::Instance();
    hangingAround = true;
    myAgent->SetDestination(director.GetRandomFarPosition(Position(), nullptr));
    do {
        // Checked anew each frame, so a fighter who comes too near the destination ends the trip
        // and a new one begins.
        co_await NextFrame();
    } while (myAgent->HasPath() && director.IsDestinationValid(myAgent->Destination(), nullptr));
    hangingAround = false;
}

}  // namespace dustup
