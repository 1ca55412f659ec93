/*
 * Pairs each decoration with its card, in both directions, and handles choosing and buying. A pair
 * must go through LoadMagazineItemsData before anything looks it up, because ButtonOf dereferences
 * what it finds without a check. A press on a card sets lastItemClicked, which the buy and equip
 * steps then work on. A purchase ends in the equip step, which gives the card its owned look.
 */
#include "game/economy/decorations/magazine_item_maps.h"

#include "engine/ui/text.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/decorations/magazine_item.h"
#include "game/economy/shop/ui_shop_button.h"
#include "game/menus/services/analytics_event_manager.h"

namespace dustup {

void MagazineItemMaps::OnStart() {
    buyBtn->onClick.Subscribe(this, &MagazineItemMaps::OnBuyBtnClicked);
    equipBtn->onClick.Subscribe(this, &MagazineItemMaps::OnEquipBtnClicked);
    Bank::Instance().GoinChangeEvent.Subscribe(this, &MagazineItemMaps::OnPlayerGoinChange);
}

void MagazineItemMaps::LoadMagazineItemsData(MagazineItem& item, UIShopButton& uiShopButton) {
    uiShopButton.MyObj = item.Owner();
    shopItems.push_back(item);
    shopButtons.push_back(uiShopButton);
    itemButtonDictionary[item] = uiShopButton;
    buttonItemDictionary[uiShopButton] = item;
    uiShopButton.OnPressAction.Subscribe(this, [this, &uiShopButton] { CheckClickedItem(uiShopButton); });

    uiShopButton.SetPrice(item.Price, item.UnlockLevel);
    // Ownership is read from the save before the card's look is chosen, so a decoration bought
    // earlier starts without a price.
    item.IsPurchased = SaveData::Instance().HasMagazineItem(item.UNIQUE_ID);
    if (item.IsPurchased) {
        FixStartingEquipedItem(item);
    } else {
        uiShopButton.EnablePriceBg();
    }
}

void MagazineItemMaps::FixStartingEquipedItem(MagazineItem& equipedItem) {
    ButtonOf(equipedItem).DisablePriceBg();
    ButtonOf(equipedItem).ChangeToEquiped();
}

// --- Choosing ---

void MagazineItemMaps::CheckClickedItem(UIShopButton& clickedBtn) {
    // Hiding both buttons first keeps the buy button of the last choice from staying up when an
    // owned decoration is pressed.
    DisableButtons();
    lastItemClicked = buttonItemDictionary[clickedBtn];
    selectedName->SetText(lastItemClicked->Owner().name);
    funnyDescription->SetText(lastItemClicked->MagazineFunnyDescription);
    if (!lastItemClicked->IsPurchased) {
        // The button shows even when the price is out of reach, but can't be pressed then.
        buyBtn->interactable = CanBuySelection();
        buyBtn->Owner().SetActive(true);
        currentSelectedPrice->SetNumber(lastItemClicked->Price);
    }

    DeselectAll();
    clickedBtn.EnableSelected();
}

void MagazineItemMaps::DeselectAll() const {
    for (UIShopButton* button : shopButtons) button->DisableSelected();
}

void MagazineItemMaps::DisableButtons() {
    buyBtn->Owner().SetActive(false);
    equipBtn->Owner().SetActive(false);
}

// --- Buying ---

bool MagazineItemMaps::CanBuySelection() const {
    // The null test must come first, as the rest dereferences the selection. A price equal to the
    // balance is enough: 300 goins buy an item for 300, and 299 do not.
    return lastItemClicked && !lastItemClicked->IsPurchased && !ButtonOf(*lastItemClicked).Locked &&
           Bank::Instance().currentGoins >= lastItemClicked->Price;
}

void MagazineItemMaps::OnBuyBtnClicked() {
    if (!CanBuySelection()) return;

    MagazineItem& item = *lastItemClicked;
    Bank::Instance().MagazineItemPurchased(item.Price);
    // Must be set before OnEquipBtnClicked, which returns early for an item that is not purchased.
    item.IsPurchased = true;
    SaveData::Instance().SaveMagazineItemPurchase(item.UNIQUE_ID);
    AnalyticsEventManager::instance->ItemBought(item.Owner().name);
    OnEquipBtnClicked();
}

void MagazineItemMaps::OnEquipBtnClicked() {
    if (!lastItemClicked || !lastItemClicked->IsPurchased) return;

    ButtonOf(*lastItemClicked).RestrictNewImage(false);
    DisableButtons();
    DeselectAll();
    FixStartingEquipedItem(*lastItemClicked);
}

void MagazineItemMaps::OnPlayerGoinChange() {
    // The bank's balance is refreshed first, because CanBuySelection compares the price with it.
    Bank::Instance().currentGoins = GameData::instance->GetGoin();
    buyBtn->interactable = CanBuySelection();
}

void MagazineItemMaps::OnPlayerGoldChange() {
    Bank::Instance().currentCoins = SaveData::Instance().GetCurrentScoredCoins();
    if (lastItemClicked) buyBtn->interactable = Bank::Instance().currentCoins >= lastItemClicked->Price;
}

}  // namespace dustup
