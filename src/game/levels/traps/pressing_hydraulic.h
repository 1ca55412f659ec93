#pragma once

#include "engine/base/lists.h"
#include "engine/physics/contact_listener.h"

namespace dustup {

class Brain;
class ParticleEffect;

/// A press, or a giant bouncing ball, whose trigger squashes a fighter into a puddle of goo.
/// It is built where it comes down.
class PressingHydraulic : public Component, public ContactListener {
public:
    bool BallMode = false;

    Vec3 TopPos;
    Vec3 pressedPose;    ///< Where the ball is while it is squashed.
    float interval = 5;  ///< Seconds from one fall to the next.
    float liftUpTime = 1;
    float pressDownTime = 0.3f;
    Ease moveUpType = Ease::OutQuad;
    Ease moveDownType = Ease::InQuad;

    Ref<ParticleEffect> playerSplashParticleSystem;
    Ref<ParticleEffect> aiSplashParticleSystem;
    Ref<ParticleEffect> explosionVfx;
    Ref<ParticleEffect> dustVfx;  ///< The ball's.

    // Each fighter has its own goo, which is inactive until then. Anybody else gets `playerRevivedGoo`.
    Ref<Brain> playerBrain, AiBrain, AiBrain_b, AiBrain_c, AiBrain_d;
    Ref<GameObject> playerGoo, AiGoo, AiGoo_b, AiGoo_c, AiGoo_d;
    Ref<GameObject> playerRevivedGoo;

    void IntroLiftUpMachine();
    void PressDown();
    void ActivateGoo(GameObject& goo, Brain& victim, Vec3 pressedPosition);

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Remains {
        Ref<GameObject> goo;
        Ref<ParticleEffect> splash;
    };

    Routine Bounce();

    Vec3 DownPos;
    RefMap<Brain, Remains> remainsOf;
};

}  // namespace dustup
