/*
 * Knocks the figure out on creation, revives it 3 seconds after start, and stops the stun effect.
 * Straightening is a separate step that waits for OnGetup.
 */
#include "game/menus/home/home_screen_fall.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

constexpr float kLyingSeconds = 3;
constexpr float kStraighteningSeconds = 1;

}  // namespace

void HomeScreenFall::OnCreate() { master->SetDead(true); }

void HomeScreenFall::OnStart() { CallAfter(kLyingSeconds, &HomeScreenFall::GetUp); }

void HomeScreenFall::GetUp() {
    master->SetDead(false);
    stunVfx->Stop();
}

Routine HomeScreenFall::Straighten() {
    const Quat rotation = p->LocalRotation();
    const Vec3 position = p->Position();
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Capped at 1 so the last step lands exactly: frames of 0.4 s give 0.4, 0.8, 1.
        t = std::min(t + Time::Delta() / kStraighteningSeconds, 1.f);
        p->SetLocalRotation(Slerp(rotation, kNoRotation, t));
        p->SetPosition(Lerp(position, kZero, t));
    }
}

}  // namespace dustup
