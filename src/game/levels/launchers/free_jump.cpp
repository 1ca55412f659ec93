/*
 * Kicks the body that enters upwards once, then ignores everything until a timer rearms it.
 */
#include "game/levels/launchers/free_jump.h"

#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr float kKick = 0.5f;
constexpr float kRestTime = 2;

}  // namespace

void FreeJump::OnTriggerEnter(Collider& other) {
    if (std::exchange(activated, true)) return;
    // Comes before the body check, so a collider without a body also uses up the kick.
    CallAfter(kRestTime, &FreeJump::Deactivate);
    if (RigidBody* body = other.Body()) body->AddForce(kUp * kKick, ForceMode::Impulse);
}

}  // namespace dustup
