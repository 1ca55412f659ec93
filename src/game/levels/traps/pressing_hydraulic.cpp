/*
 * Runs two things side by side: a cycle of falls and lifts, and a trigger that turns fighters into
 * goo. A repeating timer starts each fall, and the end of the fall starts the lift. The trigger
 * looks up the victim's goo and splash in a map that `OnCreate` fills.
 */
#include "game/levels/traps/pressing_hydraulic.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/player_brain.h"
#include "game/levels/victims.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kGooHeight = -0.55f;

constexpr Vec3 kBallSize{30, 30, 30};
constexpr Vec3 kSquashedBallSize{30, 20, 30};
constexpr float kSquashTime = 0.1f;
// Slightly longer than the squash, so that tween is over before the lift takes hold of the same
// position and scale.
constexpr float kTimeOnTheGround = 0.11f;

}  // namespace

void PressingHydraulic::OnCreate() {
    // This has to be read before `OnStart` lifts the machine.
    DownPos = Position();

    // A female body may have taken the place of the player that the map was built with.
    if (playerBrain && !playerBrain->Owner().IsActive()) playerBrain = FindInScene<PlayerBrain>();

    // Slots without a fighter are skipped, so a map may have fewer than four opponents.
    const auto prepare = [this](Brain* fighter, const Remains& remains) {
        if (fighter) remainsOf[*fighter] = remains;
    };
    prepare(playerBrain, {playerGoo, playerSplashParticleSystem});
    prepare(AiBrain, {AiGoo, aiSplashParticleSystem});
    prepare(AiBrain_b, {AiGoo_b, aiSplashParticleSystem});
    prepare(AiBrain_c, {AiGoo_c, aiSplashParticleSystem});
    prepare(AiBrain_d, {AiGoo_d, aiSplashParticleSystem});
}

void PressingHydraulic::OnStart() {
    IntroLiftUpMachine();
    // `interval` must outlast a fall and a lift. With the defaults a fall at 5 seconds lands at
    // 5.3, is up again at 6.3 and rests until 10.
    CallRepeatedly(interval, interval, &PressingHydraulic::PressDown);
}

void PressingHydraulic::IntroLiftUpMachine() {
    if (BallMode) {
        StartRoutine(Bounce());
    } else {
        StartTween(liftUpTime).MoveTo(TopPos).With(moveUpType);
    }
}

Routine PressingHydraulic::Bounce() {
    StartTween(kSquashTime).ScaleTo(kSquashedBallSize).MoveTo(pressedPose).With(moveUpType);
    dustVfx->Play();
    co_await Seconds(kTimeOnTheGround);
    StartTween(liftUpTime).ScaleTo(kBallSize).MoveTo(TopPos).With(moveUpType);
}

void PressingHydraulic::PressDown() {
    StartTween(pressDownTime).MoveTo(DownPos).With(moveDownType).OnComplete([this] { IntroLiftUpMachine(); });
}

void PressingHydraulic::OnTriggerEnter(Collider& other) {
    Brain* victim = FighterOf(other);
    if (!victim) return;

    const Remains* own = remainsOf.Find(victim);
    const Remains remains = own ? *own : Remains{playerRevivedGoo, playerSplashParticleSystem};
    RemoveFromPunchZone(*victim);
    remains.splash->Play();
    ActivateGoo(*remains.goo, *victim, victim->Position());
    CreditPlayer(*victim, Mission::DailyEnemyIntoGiantBall, Mission::WeeklyEnemyIntoGiantBall);
}

void PressingHydraulic::ActivateGoo(GameObject& goo, Brain& victim, Vec3 pressedPosition) {
    // Only the height is replaced: a victim at (3, 1, 4) leaves its goo at (3, -0.55, 4).
    goo.SetPosition(WithY(victim.Position(), kGooHeight));
    goo.SetActive(true);
    SoundManager::instance->PlayJuicyDeath(goo.Position());
    PlayAt(*explosionVfx, pressedPosition);
    victim.TurnIntoGoo();
}

}  // namespace dustup
