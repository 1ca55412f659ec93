/*
 * Moves bots along a chain of balloons or platforms by comparing numbered positions. `AiBaloon`
 * triggers note the index on each fighter and keep a list of who is there. `AiSpecialBalloon`
 * subtracts the player's index from its own: ahead it waits, level it chases, behind it makes for
 * a pad while a timer runs. `AiSpecialSilo` uses no indices: it asks the platform it last entered
 * for a target, and takes that platform's pad if there is none.
 */
#include "game/fighters/tactics/balloon_tactic.h"

#include "engine/base/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_move.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/fighters/brain/player_brain.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

constexpr int kMostInAFight = 3;
constexpr int kBalloonsWithPads = 2;
constexpr float kLongestLag = 15;

}  // namespace

// --- The map ---

void AiBaloon::OnTriggerEnter(Collider& other) {
    Brain* fighter = FighterOf(other);
    if (!fighter) return;

    fighter->Owner().GetOrAdd<BalloonIndex>().currentBalloon = index;
    AddOnce(BrainsOnBaloon, fighter);
    if (auto* tactic = fighter->Get<AiSpecialSilo>()) tactic->BalloonData = this;
}

void AiBaloon::OnTriggerExit(Collider& other) {
    if (Brain* fighter = FighterOf(other)) RemoveFirst(BrainsOnBaloon, fighter);
}

Brain* AiBaloon::GetTarget(const Brain& reciver) const {
    Brain* target = nullptr;
    int living = 0;
    for (Brain* fighter : BrainsOnBaloon) {
        if (!fighter->IsInPlay()) continue;
        ++living;
        if (!target && fighter != &reciver) target = fighter;
    }
    // The count includes the receiver and leaves out the dead. With A asking and B and C alive
    // beside it, three are living and B, the first other in the list, is returned. A fourth living
    // fighter makes the answer null, which sends a silo bot on to the pad.
    return living > 1 && living <= kMostInAFight ? target : nullptr;
}

void AiDataBalloon::OnCreate() { Baloons = FindAllInScene<AiBaloon>(); }

GameObject* AiDataBalloon::GetCurrentSpring(int balloonIndex) const {
    // The smaller of 2 and the list's length is the limit, so index 2 gives null even with three
    // springs listed, and a short list is never overrun.
    const bool hasPad = balloonIndex >= 0 && balloonIndex < std::min(kBalloonsWithPads, Count(springs));
    return hasPad ? springs[balloonIndex] : nullptr;
}

Brain* AiDataBalloon::FindTargetOnBaloon(const Brain& reciver) const {
    for (const AiBaloon* balloon : Baloons) {
        if (Contains(balloon->BrainsOnBaloon, &reciver)) return balloon->GetTarget(reciver);
    }
    return nullptr;
}

// --- Balloons ---

void AiSpecialBalloon::OnCreate() {
    MapTactic::OnCreate();
    _dataBalloon = FindInScene<AiDataBalloon>();
    balloonIndexData = Owner().GetOrAdd<BalloonIndex>();
}

void AiSpecialBalloon::OnStart() {
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &AiSpecialBalloon::OnPlayerRevive);
    playerIndexData = PlayerObject().GetOrAdd<BalloonIndex>();
    // The rig stays off while the bot waits ahead of the player. `Decide` wakes it the first time
    // that the lead is zero or less.
    myBrain->MuscleRig->SetMode(RigMode::Disabled);
    Owner().SetRotation(LookRotation(Flat(playerIndexData->Position() - Position())));
}

void AiSpecialBalloon::OnPlayerRevive(PlayerBrain& revivedBrain) {
    playerIndexData = revivedBrain.Owner().GetOrAdd<BalloonIndex>();
}

void AiSpecialBalloon::Decide() {
    if (!_dataBalloon) return;

    // A bot on balloon 2 with the player on 0 leads by 2 and holds still. On balloon 0 with the
    // player on 1 the lead is -1, and it runs for pad 0.
    const int lead = balloonIndexData->currentBalloon - playerIndexData->currentBalloon;
    SetRunning(lead <= 0);
    if (lead > 0) {
        Hold();
        return SkipAFrame();
    }

    WakeRagdollOnce();
    if (lead == 0) return Chase(Player());

    // Catching up does not reset this, so separate spells add up: 10 seconds behind, a fight on
    // the same balloon, then a little over 5 more seconds behind bring the fall.
    timerToDie += Time::Delta();
    const GameObject* targetSpring = _dataBalloon->GetCurrentSpring(balloonIndexData->currentBalloon);
    if (!targetSpring) return Chase(Player());
    Hold();
    myActions->myMove->MoveToTarget(*targetSpring);
}

void AiSpecialBalloon::Update() {
    if (timerToDie > kLongestLag && !myBrain->Dead()) myBrain->FallOff();
}

void AiSpecialBalloon::GoToFinalBalloon() {
    // This ends the decision loop, which would otherwise set a new state in the next frame and
    // override the path chosen below.
    StopAllRoutines();
    Hold();
    GoToNextBalloon();
}

void AiSpecialBalloon::GoToNextBalloon() {
    NavAgent& agent = Require<NavAgent>();
    if (const auto path = AiSpringJump::instance->FindClosestSpring(agent)) {
        agent.SetPath(*path);
    } else {
        myActions->SetMyState(AiState::Following);
        // The loop starts from its beginning, so the first new decision comes only after the start
        // delay of 2 seconds.
        StartRoutine(ChooseActions());
    }
}

// --- Silos ---

void AiSpecialSilo::Decide() {
    // The platform's trigger fills this in on entry and leaving does not clear it, so a bot in
    // mid-jump still decides by the platform it came from.
    if (!BalloonData) return SkipAFrame();

    if (Brain* target = BalloonData->GetTarget(*myBrain)) {
        Chase(*target);
    } else {
        GoTo(BalloonData->Spring->Position());
    }
}

}  // namespace dustup
