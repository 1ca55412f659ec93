/*
 * Declares the link between a fighter's brain and its animator, with punch layers refreshed in
 * each frame and other animations set by calls.
 */
#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Animator;
class Brain;

/// Keeps a fighter's animation in step with its state.
class CharacterAnimator : public Component {
public:
    static constexpr int kPunchLayer = 1;
    static constexpr int kHoverPunchLayer = 2;

    // Stays as last set by RestrictHittingAnim; Update reads it but does not clear it.
    bool inAttackState = false;

    void Init();
    void RestrictHittingAnim(bool shouldAttack) { inAttackState = shouldAttack; }
    void RestringHoverAnim(bool hover);
    void RestrictClimbAnim(bool climb);
    void SetClimbSpeed(float speed);
    void SetOnJump();

    void OnCreate() override;
    void OnStart() override { Init(); }
    void Update() override;

private:
    Ref<Brain> myBrain;
    Ref<Animator> animator;
};

}  // namespace dustup
