#pragma once

#include "engine/scene/component.h"

namespace dustup {

class AiMove;
class Brain;

enum class AiState {
    HangingAround,
    Following,  ///< Chasing `currentTarget`.
    Special,    ///< The map's tactic steers.
};

/// What a bot is up to. Each frame it has its movement strategy wander or chase, unless a throw spin runs.
class AiActions : public Component {
public:
    Ref<Brain> currentTarget;
    Ref<AiMove> myMove;
    int run = 1;  ///< 0 shows the bot standing.

    AiState MyState() const { return myState; }
    void SetMyState(AiState state);

    /// Picks the action of the state. Once the round is over, bots carry on as they were.
    void ChooseAction();

    void Chase(Brain* target);

    /// Holding something and spinning go together: setting the first sets the second.
    bool GrabbedEnemy() const { return grabbedEnemy; }
    void SetGrabbedEnemy(bool grabbed);
    bool Throwing() const { return throwing; }
    void SetThrowing(bool spinning);

    void HangAroundAction();
    void FollowAction();

    void OnCreate() override;
    void Update() override;

private:
    void (AiActions::*CurrentAction)() = nullptr;
    AiState myState = AiState::HangingAround;
    float noTargetTimer = 0;
    bool grabbedEnemy = false;
    bool throwing = false;
};

}  // namespace dustup
