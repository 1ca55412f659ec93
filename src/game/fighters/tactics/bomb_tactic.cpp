/*
 * Sends a bot to a bomb from the spawner, or to the player when there is none, and makes it flee
 * once that bomb is lit and not in its own hands. `Decide` picks and approaches, `Update` forgets
 * a bomb whose object has gone inactive, and `RunFromBomb` holds off further flights through
 * `running`.
 */
#include "game/fighters/tactics/bomb_tactic.h"

#include "engine/base/random.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/attackers/bomb_spawner.h"

namespace dustup {
namespace {

constexpr float kFlightTime = 3;
constexpr int kFlightScatter = 5;

float Scatter() { return static_cast<float>(GameRandom().Range(-kFlightScatter, kFlightScatter)); }

}  // namespace

void AiSpecialBomb::Update() {
    if (currentBomb && !currentBomb->Owner().IsActive()) currentBomb = nullptr;
}

void AiSpecialBomb::Decide() {
    const BombSpawner* spawner = BombSpawner::Existing();
    if (!spawner) return;

    if (!currentBomb) {
        currentBomb = spawner->GetBomb(Position());
        SkipAFrame();
    }

    if (!currentBomb || !currentBomb->activated) {
        SetRunning(true);
        GoTo(currentBomb ? currentBomb->Position() : Player().Position());
    } else if (!hasBomb && !running) {
        StartRoutine(RunFromBomb());
    }
}

Routine AiSpecialBomb::RunFromBomb() {
    running = true;
    SetRunning(true);
    // Negating the bomb's position mirrors it through the origin: a bomb at x 12, z -4 sends the
    // bot to about x -12, z 4, with each coordinate shifted by up to 5.
    GoTo(Vec3{Scatter(), 0, Scatter()} - Flat(currentBomb->Position()));
    co_await Seconds(kFlightTime);

    currentBomb = nullptr;
    running = false;
}

}  // namespace dustup
