#pragma once

#include "engine/base/lists.h"
#include "game/core/singleton.h"

namespace dustup {

class Button;
class MagazineItem;
class Text;
class UIShopButton;

/// The decoration store's counter: what is selected, and whether it can be bought.
class MagazineItemMaps : public QuarnUtility::Singleton<MagazineItemMaps> {
public:
    Ref<Text> currentSelectedPrice;
    Ref<Text> selectedName;
    Ref<Text> funnyDescription;
    Ref<Button> buyBtn;
    Ref<Button> equipBtn;  ///< Never needed: all that is owned stands in the room.

    RefList<MagazineItem> shopItems;
    RefList<UIShopButton> shopButtons;
    Ref<MagazineItem> lastItemClicked;

    void LoadMagazineItemsData(MagazineItem& item, UIShopButton& uiShopButton);
    void FixStartingEquipedItem(MagazineItem& equipedItem);
    void CheckClickedItem(UIShopButton& clickedBtn);

    /// Changes nothing unless the selection is for sale and within the player's means.
    void OnBuyBtnClicked();
    void OnEquipBtnClicked();
    void DisableButtons();

    void OnPlayerGoinChange();
    void OnPlayerGoldChange();

    void OnStart() override;

private:
    bool CanBuySelection() const;
    UIShopButton& ButtonOf(const MagazineItem& item) const { return **itemButtonDictionary.Find(&item); }
    void DeselectAll() const;

    RefMap<MagazineItem, Ref<UIShopButton>> itemButtonDictionary;
    RefMap<UIShopButton, Ref<MagazineItem>> buttonItemDictionary;
};

}  // namespace dustup
