#pragma once

#include "game/core/singleton.h"

namespace dustup {

class Button;
class Text;

/// The room's header: the two balances, and the ways out.
class UIRoom : public QuarnUtility::Singleton<UIRoom> {
public:
    Ref<Text> currentCoins;
    Ref<Text> currentGoins;
    Ref<Button> LoadMagazineButton;
    Ref<Button> BackButton;
    Ref<GameObject> emptyRoomHint;  ///< Shown until the player owns a decoration.

    /// Stores the coins at once. The header shows them only when `ShowCoins` is told that they have arrived.
    void GrantCoins(int count);
    /// Has the header count up by coins that were granted before.
    void ShowCoins(int count);

    void OnStart() override;

private:
    Routine AddUpCoinsText(int count);

    int currentCoinsCount = 0;  ///< What the header shows once it has stopped counting.
};

}  // namespace dustup
