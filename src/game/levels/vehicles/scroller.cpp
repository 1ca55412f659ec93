/*
 * Slides both pieces along by moving their parent, and puts the rear one a length ahead when the
 * front one gets near.
 */
#include "game/levels/vehicles/scroller.h"

#include "engine/graphics/cameras/camera.h"

namespace dustup {

void Scroller::Update() {
    const Vec3 step = -Owner().Forward() * speed * Time::Delta();
    Owner().Translate(space == Space::Own ? Rotation() * step : step);
    if (ShouldMoveBridge(Front())) BringAheadOtherBridge();
}

bool Scroller::ShouldMoveBridge(const GameObject& front) const {
    const Camera* mainCamera = Camera::Main();
    return mainCamera && front.Position().z - mainCamera->Position().z < validDistanceToCamera;
}

void Scroller::BringAheadOtherBridge() {
    const Vec3 ahead = Front().Position() + BRIDGE_OFFSET;
    // The flip changes what `Front()` returns, so `ahead` is worked out before it.
    bridge_a_inFront = !bridge_a_inFront;
    Front().SetPosition(ahead);
}

}  // namespace dustup
