#pragma once

#include "game/fighters/ai/ai_special_actions.h"

namespace dustup {

class AiActions;
class Brain;

/// What the tactics share: after a wait, one decision a frame for as long as the bot lives.
/// A tactic whose map data is missing decides nothing.
class MapTactic : public AiSpecialActions {
public:
    void ApplyActions() override { StartRoutine(ChooseActions()); }

    void OnCreate() override;

protected:
    explicit MapTactic(float startDelay = 1) : startDelay(startDelay) {}

    Routine ChooseActions();
    virtual void Decide() = 0;

    // The decisions.
    void Chase(Brain& target);
    void GoTo(Vec3 point);  ///< Only for a bot with an `AiPhsysicalMove`.
    void Hold();
    void SetRunning(bool running);

    /// Puts the next decision off by a frame.
    void SkipAFrame() { skipsAFrame = true; }

    /// Sets its ragdoll working, the first time only.
    void WakeRagdollOnce();

    static Brain& Player();

    Ref<Brain> myBrain;
    Ref<AiActions> myActions;

private:
    float startDelay;
    bool skipsAFrame = false;
    bool wokeRagdoll = false;
};

/// In the big wheel's cabins there is no route to plan: it goes for one fighter, the player unless told
/// otherwise.
class AiSpecialPark : public MapTactic {
public:
    Ref<Brain> targetBrain;

private:
    void Decide() override;
};

}  // namespace dustup
