/*
 * Times one hole's effects and its deadly collider in a coroutine, and kills the fighters who
 * enter the fire. The collider is switched on and off together with the flames, so the smoke alone
 * harms nobody.
 */
#include "game/levels/kill_zones/floor_hole.h"

#include "engine/graphics/particles/particle_effect.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/victims.h"
#include "game/presentation/effects/burn_vfx_setup.h"

namespace dustup {
namespace {

constexpr float kSmokeWarning = 3;
constexpr float kBurnTime = 3;

}  // namespace

Routine FloorHole::FireSpitSequence() {
    smoke->Play();
    co_await Seconds(kSmokeWarning);

    smoke->Stop();
    fire->Play();
    deathCollider->SetActive(true);
    co_await Seconds(kBurnTime);

    fire->Stop();
    deathCollider->SetActive(false);
}

void FloorFireDeathTrigger::OnTriggerEnter(Collider& other) {
    Brain* victim = FighterOf(other);
    if (!victim) return;

    victim->BreakFree();
    // The flames are optional: a fighter without them dies all the same.
    if (auto* flames = victim->Owner().GetInChildren<BurnVfxSetup>()) flames->PlayFireBurningVfx();
    victim->DieWithDelay();
}

}  // namespace dustup
