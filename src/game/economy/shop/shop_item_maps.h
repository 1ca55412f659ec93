#pragma once

#include <map>

#include "game/core/singleton.h"

namespace dustup {

class Button;
class ParticleEffect;
class ShopItem;
class Text;
class UIShopButton;

/// Runs the skin shop and the weapon shop: offers the selected item for coins, for videos or to be equipped,
/// stores what comes of it, and keeps the cards' marks in step.
class ShopItemMaps : public QuarnUtility::Singleton<ShopItemMaps> {
public:
    // The three actions, of which at most one shows. Each holds a label.
    Ref<Button> buyBtn;
    Ref<Button> equipBtn;
    Ref<Button> heroRvBtn;
    Ref<ParticleEffect> acquiredVfx;

    Ref<ShopItem> lastItemClicked;

    void OnCreate() override;
    void OnStart() override;

    /// Pairs an item with its card, marks the card, and lets a press on it select the item.
    void loadShopItemData(ShopItem& item, UIShopButton& uiShopButton);
    void FixStartingEquipedItem(const ShopItem& item) const;
    UIShopButton& ButtonOf(const ShopItem& item) const;

    void CheckClickedItem(UIShopButton& clickedBtn);
    void DisableButtons() const;
    void OnPlayerGoldChange();

    void OnBuyBtnClicked();
    void OnEquipBtnClicked();
    void OnHeroRvButtonClicked();
    /// Counts one watched video towards the selected skin.
    void GrantHero();
    void DisactiveButtonContent() const;
    void ActiveButtonContent() const;

private:
    void OfferAction(const ShopItem& item);
    bool CanBuy(const ShopItem& item) const;
    void Acquire(ShopItem& item);
    void ShowVideoCount(const ShopItem& item) const;
    void DeselectAll() const;

    Ref<Text> currentSelectedPrice;
    Ref<Text> currentSelectedRvCounter;
    std::map<int, Ref<UIShopButton>> itemButtonDictionary;  ///< By unique id.
};

}  // namespace dustup
