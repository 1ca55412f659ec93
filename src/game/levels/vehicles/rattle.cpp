#include "game/levels/vehicles/rattle.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kSmallestJolt = 0.15f;
constexpr float kGreatestJolt = 0.25f;

}  // namespace

void Rattle::StartMovements() {
    // It shakes the riders too, so it is a part of the round and not an effect.
    const Vec3 direction = GameRandom().InsideUnitSphere();
    const Shake next = ShakeFor(direction * GameRandom().Range(kSmallestJolt, kGreatestJolt));

    if (shake) shake->Cancel();
    shake = StartTween(next.seconds).LocalMoveTo(centerPoint + next.offset).With(LittleMovesEaseType);
    shake->OnComplete([this] { StartMovements(); });
}

}  // namespace dustup
