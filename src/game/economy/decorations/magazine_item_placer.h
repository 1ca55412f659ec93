#pragma once

#include "engine/scene/component.h"

namespace dustup {

class MagazineItem;
class UIShopButton;

/// Stocks the decoration store from its object's children, which were spawned from prefabs. Each child stays
/// as the large preview, and a copy of it goes on a card.
class MagazineItemPlacer : public Component {
public:
    Prefab v3PlaceHolderPrefab;  ///< A card, with a `UIShopButton`.
    Ref<GameObject> ContentParent;
    Ref<GameObject> lastObject;  ///< The preview that is showing.
    RefList<GameObject> itemsList;

    /// Cheapest first.
    void SortUiGrid();
    void SetUnlockLevels();
    void LoadInit();
    /// Every decoration is for sale from the start.
    void LoadLockData();

    void MapButtonAndItem(GameObject& previewItem, MagazineItem& item, UIShopButton& itemButton);
    void OnMagazineItemButtonClicked(GameObject& previewItem, MagazineItem& magazineItem);

    void OnCreate() override;
    void OnStart() override;

private:
    void AddCard(GameObject& preview);
};

}  // namespace dustup
