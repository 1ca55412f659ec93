#pragma once

#include "game/core/singleton.h"

namespace dustup {

/// Picks what a claim pop-up offers for a video, and grants it. Golden items are never picked.
class ItemClaim : public QuarnUtility::Singleton<ItemClaim> {
public:
    int itemUniqueId = 0;  ///< The latest pick.
    Event<int> Picked;

    /// Any weapon, owned or not.
    int GetWeaponItemUniqueId();
    // A skin that the player does not own. With none left these pick one that is owned.
    int GetGiantPeopleItemUniqueId();
    int GetExoticItemUniqueId();

    /// The weapon is lent for the next round.
    void ClaimRandomWeapon();
    /// The skin is owned, and worn at once.
    void ClaimTheSkin();

    static bool IsItemNew(int id);
    /// Goes on with the hub's chain.
    static void LoadLevel();

private:
    int Remember(int id);
};

}  // namespace dustup
