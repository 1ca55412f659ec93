/*
 * Kills a fighter on contact through one fixed sequence in Death, into which each kind of zone
 * puts its own effects by overriding Strike. The rules given to the constructor decide whether
 * slow motion ends and which missions are credited.
 */
#include "game/levels/kill_zones/kill_zone.h"

#include "engine/base/log.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/round/game_speed.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/victims.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kEngineChokeTime = 5;

}  // namespace

void KillZone::OnTriggerEnter(Collider& other) {
    if (Brain* victim = FighterOf(other)) Death(*victim);
}

void KillZone::Death(Brain& crushedBrain) {
    RemoveFromPunchZone(crushedBrain);
    if (rules.endsSlowMotion) GameSpeed::Instance().SetNormal();
    // Has to precede the two lines below, since overrides rely on a victim that is still alive and
    // in the scene.
    Strike(crushedBrain);

    crushedBrain.SetDead(true);
    crushedBrain.FighterRoot().SetActive(false);
    SoundManager::instance->PlayJuicyDeath(crushedBrain.Position());
    // The daily mission decides for both: with Null there, a weekly one would not be credited
    // either.
    if (rules.daily != Mission::Null) CreditPlayer(crushedBrain, rules.daily, rules.weekly);
}

void KillingBlade::OnCreate() { myCrushVfx->Owner().SetRotation(LookRotation(vfxDir)); }

void KillingBlade::Strike(Brain& victim) { PlayAt(*myCrushVfx, victim.Position()); }

void JetEngine::Strike(Brain& victim) { PlayAt(*explosionVfx, victim.Position()); }

void PlaneEngine::Strike(Brain& victim) {
    JetEngine::Strike(victim);
    engineVfx->Stop();
    booldShedVfx->Play();
    // Strike has swapped the exhaust for the blood effect; this call swaps them back after 5
    // seconds.
    CallAfter(kEngineChokeTime, &PlaneEngine::ActiveJetVfx);
}

void PlaneEngine::ActiveJetVfx() {
    booldShedVfx->Stop();
    engineVfx->Play();
}

void FootballGate::Strike(Brain& victim) {
    goalVfx->Play();
    PutOutOfReach(victim);
    LogInfo("Into the goal, and out of the round: {}", victim.FighterRoot().name);
}

}  // namespace dustup
