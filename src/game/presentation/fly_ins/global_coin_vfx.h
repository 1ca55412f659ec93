#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

/// Coins that spring from any point of the world or the screen: smashed furniture, a claimed mission.
class GlobalCoinVfx : public FlyIn {
public:
    using OnCoinCollection = std::function<void(int count)>;

    IconSet coins;
    float collectUpSpeed = 2400;  ///< Canvas units a second.

    void OnStart() override { coins.TakeIcons(); }

    /// `position` is in the world, or in screen pixels if `onUi`. The callback, which may be empty, is called
    /// exactly once: when the coins arrive, or as soon as their flight is cut short.
    void SpreadCoins(bool onUi, OnCoinCollection callback, int count, Vec3 position);
};

}  // namespace dustup
