/*
 * Runs a catapult's arm through rest, draw and launch in an endless coroutine. The launch swing's
 * completion callback, not the loop, sends the one reused fireball to its target.
 */
#include "game/levels/attackers/catapult_animations.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr int kShortestRest = 5;
constexpr int kLongestRest = 7;
constexpr float kAimTime = 1;

}  // namespace

void CatapultAnimations::OnCreate() {
    catapultProjectileLauncher->SetLocalRotation(Euler(_startEuler));
    StartRoutine(Work());
}

Routine CatapultAnimations::Work() {
    while (true) {
        co_await Seconds(static_cast<float>(EffectRandom().Range(kShortestRest, kLongestRest + 1)));
        SwingArm(_startEuler, _prepareTime).With(prepareType);
        // The tween is not awaited, so this wait spans it: by default 1.5 seconds of drawing plus
        // 1 of aiming.
        co_await Seconds(_prepareTime + kAimTime);

        fireBall->SetActive(false);
        // Not awaited either. By default, swing and flight take 1.75 seconds, well within the next
        // rest.
        SwingArm(_launchEuler, _shootTime).With(shootType).OnComplete([this] { Release(); });
    }
}

Tween& CatapultAnimations::SwingArm(Vec3 euler, float seconds) {
    return StartTween(*catapultProjectileLauncher, seconds).LocalRotateTo(Euler(euler));
}

void CatapultAnimations::Release() {
    fireBall->SetPosition(shootPoint->Position());
    fireBall->SetActive(true);
    StartTween(*fireBall, _fireballTime).MoveTo(fireBallTarget->Position());
}

}  // namespace dustup
