#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

class ShopItem;
class UIShopButton;

/// Fills a shop as it opens: a copy of every catalogue item, sorted, priced and labelled, each on a card in
/// its kind's tab. The first cards of a kind are unlocked, as many as the player's level has earned.
class ShopItemPlacer : public Component {
public:
    Prefab buttonTemplate;  ///< Carries a `UIShopButton`.

    void OnCreate() override;
    void OnStart() override;

    /// The copies of one kind, in the order of the shop once it has started.
    const RefList<ShopItem>& ShelfOf(Item kind) const { return shelves.at(kind); }

private:
    void CreateSkinGrids();
    void CreateWeaponGrids();
    void SetUnlockLevels();
    void SetupButtonAndItem(ShopItem& item) { MapButtonAndSkin(item, MakeButtonFor(item)); }
    void SetupWeaponAndItem(ShopItem& item) { MapButtonAndWeapon(item, MakeButtonFor(item)); }
    UIShopButton& MakeButtonFor(ShopItem& item) const;
    void MapButtonAndSkin(ShopItem& item, UIShopButton& itemButton);
    void MapButtonAndWeapon(ShopItem& item, UIShopButton& itemButton);
    void LoadLockedData(Item kind) const;

    std::map<Item, RefList<ShopItem>> shelves;
};

}  // namespace dustup
