/*
 * Moves its object to a randomly picked point, give or take a stray of up to 5 units, and picks
 * again on arrival.
 */
#include "game/levels/scenery/magnifying_moves.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kStray = 5;

}  // namespace

void MagnifyingMoves::GoA() {
    const std::array points{a, b, c, d, e};
    Vec3 targetPos = EffectRandom().Pick(points)->Position();
    targetPos += EffectRandom().InsideUnitSphere() * kStray;
    // Set last, because both the point and the stray bring a z of their own.
    targetPos.z = Position().z;
    StartTween(time).MoveTo(targetPos).With(type).OnComplete([this] { GoA(); });
}

}  // namespace dustup
