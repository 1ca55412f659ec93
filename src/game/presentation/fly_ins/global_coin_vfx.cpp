/*
 * Moves the coins' parent to a screen point, bursts the coins there and flies them to the target
 * in a time set by the distance.
 */
#include "game/presentation/fly_ins/global_coin_vfx.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/ui/canvas.h"

namespace dustup {

void GlobalCoinVfx::SpreadCoins(bool onUi, OnCoinCollection callback, int count, Vec3 position) {
    // Stopped first, then paid, so the earlier callback runs before the new flight is set up.
    StopAllRoutines();
    PayDebts();

    const Vec2 source = onUi ? position : Camera::Main()->WorldToScreenPoint(position);
    coins.parent->SetPosition({source, coins.parent->Position().z});
    Burst(coins);

    // 1200 canvas units at a speed of 2400 make a flight of half a second.
    const float distance = glm::distance(source, Vec2(coins.target->Position())) / Canvas::PixelsPerUnit();
    StartRoutine(ThenPay(Collect(coins, distance / collectUpSpeed), [callback = std::move(callback), count] {
        if (callback) callback(count);
    }));
}

}  // namespace dustup
