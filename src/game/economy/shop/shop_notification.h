#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Lights a badge on a way into the shop if, as the scene starts, the player has the coins for something.
class ShopNotification : public Component {
public:
    Ref<GameObject> notification;

    void OnCreate() override { notification->SetActive(CanPlayerBuy()); }

    /// Goes by the catalogue's prices of solid, giant and people skins and of weapons, locked or not.
    static bool CanPlayerBuy();
};

}  // namespace dustup
