#pragma once

#include "game/core/singleton.h"

namespace dustup {

class BalanceCounter;
class Button;

/// The room's header: the two balances, and the ways out.
class UIRoom : public QuarnUtility::Singleton<UIRoom> {
public:
    Ref<BalanceCounter> currentCoins;
    Ref<BalanceCounter> currentGoins;
    Ref<Button> LoadMagazineButton;
    Ref<Button> BackButton;
    Ref<GameObject> emptyRoomHint;  ///< Shown until the player owns a decoration.

    /// Stores the coins at once. The header leaves them out until `ShowCoins` is given the ticket that this
    /// returns, as they arrive.
    int GrantCoins(int count);
    void ShowCoins(int ticket);

    void OnStart() override;
};

}  // namespace dustup
