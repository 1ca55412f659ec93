/*
 * Swings the object's scale between its own and `scale`, each tween starting the opposite one when
 * it completes.
 */
#include "game/presentation/effects/key_vfx.h"

namespace dustup {

void KeyVfx::OnStart() {
    defaultScale = Owner().LocalScale();
    Pulse(true);
}

void KeyVfx::OnEnable() {
    // Until OnStart has stored the resting scale there is nothing to return to, and OnStart begins
    // that first pulse itself.
    if (defaultScale) Pulse(true);
}

void KeyVfx::OnDisable() {
    if (pulse) pulse->Cancel();
}

void KeyVfx::Pulse(bool outwards) {
    pulse = StartTween(speed).ScaleTo(outwards ? scale : *defaultScale).With(scaleEase);
    pulse->OnComplete([this, outwards] { Pulse(!outwards); });
}

}  // namespace dustup
