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

    /// Stores the coins at once. The header leaves them out until `ShowCoins` is told that they have arrived.
    void GrantCoins(int count);
    /// The coins have arrived: the header counts up by them.
    void ShowCoins(int count);

    void OnStart() override;

private:
    /// Runs while the header counts up by the coins, 3 a frame.
    Routine AddUpCoinsText(int count);
};

}  // namespace dustup
