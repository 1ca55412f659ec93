/*
 * Keeps one selected item, `lastItemClicked`, and at most one action for it. `ShopItemPlacer`
 * first registers the items with their cards; a press then selects one, and `OfferAction` chooses
 * between equipping, coins and videos. Both a purchase and the last video needed end in `Acquire`,
 * which stores the item and offers it again, now to be equipped. Prices are held against `Bank`'s
 * copy of the balance, which `GoldChangeEvent` brings up to date from the save.
 */
#include "game/economy/shop/shop_item_maps.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/ui/text.h"
#include "game/core/save/bank.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/shop_item.h"
#include "game/economy/shop/ui_shop_button.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/waiting_mark.h"

namespace dustup {
namespace {

bool IsEarnedByVideos(const ShopItem& item) {
    return item.ItemType == Item::exoticPeople || item.ItemType == Item::halloween;
}

bool RequireCategory(const ShopItem& item) {
    if (item.category == ShopCategory::None) LogError("Shop Item Category is not defined");
    return item.category != ShopCategory::None;
}

// The category decides which stored id counts: accessories are compared with the current weapon,
// everything else with the current skin.
bool IsEquipped(const ShopItem& item) {
    SaveData& save = SaveData::Instance();
    return item.UNIQUE_ID ==
           (item.category == ShopCategory::Accessory ? save.GetCurrentWeapon() : save.GetCurrentSkin());
}

void Show(const Button& action) { action.Owner().SetActive(true); }

}  // namespace

void ShopItemMaps::OnCreate() {
    Singleton::OnCreate();
    currentSelectedPrice = buyBtn->Owner().GetInChildren<Text>();
    currentSelectedRvCounter = heroRvBtn->Owner().GetInChildren<Text>();
    buyBtn->onClick.Subscribe(this, &ShopItemMaps::OnBuyBtnClicked);
    equipBtn->onClick.Subscribe(this, &ShopItemMaps::OnEquipBtnClicked);
    heroRvBtn->onClick.Subscribe(this, &ShopItemMaps::OnHeroRvButtonClicked);
}

void ShopItemMaps::OnStart() {
    Bank::Instance().GoldChangeEvent.Subscribe(this, &ShopItemMaps::OnPlayerGoldChange);
    AdsController::instance->Offer(RewardedType::Hero, *this,
                                   {.wait = [this] { DisactiveButtonContent(); },
                                    .restore = [this] { ActiveButtonContent(); },
                                    .reward = [this] { GrantHero(); }});
}

// --- The cards ---

void ShopItemMaps::loadShopItemData(ShopItem& item, UIShopButton& uiShopButton) {
    uiShopButton.Carry(item.Owner());
    uiShopButton.OnPressAction.Subscribe(this, [this, &uiShopButton] { CheckClickedItem(uiShopButton); });
    // From here on `ButtonOf` finds the card. It looks up with `at`, which throws for an item that
    // was never registered.
    itemButtonDictionary[item.UNIQUE_ID] = uiShopButton;

    SaveData& save = SaveData::Instance();
    const bool gifted = save.HasGrantedGift(item.UNIQUE_ID);
    // Or-ed in, so an item that already comes as purchased stays so without an entry in the save.
    item.IsPurchased |= save.HasPurchasedItem(item.UNIQUE_ID);
    uiShopButton.Aquired = gifted || item.IsPurchased;
    uiShopButton.onExotic = IsEarnedByVideos(item);
    uiShopButton.SetPrice(item.Price, item.UnlockLevel);
    uiShopButton.RestrictNewImage(gifted);
    uiShopButton.EnablePriceBg();
}

void ShopItemMaps::FixStartingEquipedItem(const ShopItem& item) const { ButtonOf(item).ChangeToEquiped(); }

UIShopButton& ShopItemMaps::ButtonOf(const ShopItem& item) const {
    return *itemButtonDictionary.at(item.UNIQUE_ID);
}

void ShopItemMaps::DeselectAll() const {
    for (const auto& entry : itemButtonDictionary) entry.second->DisableSelected();
}

// --- Selection ---

void ShopItemMaps::CheckClickedItem(UIShopButton& clickedBtn) {
    lastItemClicked = clickedBtn.MyObj->Require<ShopItem>();
    OfferAction(*lastItemClicked);
    DeselectAll();
    clickedBtn.EnableSelected();
}

void ShopItemMaps::OfferAction(const ShopItem& item) {
    // All three are hidden first, since some cases show nothing: an equipped item, one without a
    // category, or a locked video item.
    DisableButtons();
    if (item.IsPurchased) {
        if (RequireCategory(item) && !IsEquipped(item)) Show(*equipBtn);
    } else if (!IsEarnedByVideos(item)) {
        currentSelectedPrice->SetNumber(item.Price);
        // A coin item that is locked or too dear still shows its button and price, but the button
        // takes no press.
        buyBtn->interactable = CanBuy(item);
        Show(*buyBtn);
    } else if (!ButtonOf(item).Locked) {
        ShowVideoCount(item);
        Show(*heroRvBtn);
    }
}

void ShopItemMaps::DisableButtons() const {
    for (const Ref<Button>& action : {buyBtn, equipBtn, heroRvBtn}) action->Owner().SetActive(false);
}

// --- Buying and equipping ---

bool ShopItemMaps::CanBuy(const ShopItem& item) const {
    // A price equal to the balance is enough: 1200 coins buy an item of 1200.
    return !item.IsPurchased && !ButtonOf(item).Locked && Bank::Instance().currentCoins >= item.Price;
}

void ShopItemMaps::OnPlayerGoldChange() {
    Bank::Instance().currentCoins = SaveData::Instance().GetCurrentScoredCoins();
    // Coins can change before anything is selected, when there is no item to test. A hidden button
    // is refreshed too; `OfferAction` sets it anew before showing it.
    if (lastItemClicked) buyBtn->interactable = CanBuy(*lastItemClicked);
}

void ShopItemMaps::OnBuyBtnClicked() {
    // The same test that enabled the button, made again before coins are spent.
    if (!CanBuy(*lastItemClicked)) return;
    Bank::Instance().ItemPurchased(lastItemClicked->Price);
    Acquire(*lastItemClicked);
}

void ShopItemMaps::Acquire(ShopItem& item) {
    // Must be set before `OfferAction` runs below, which would otherwise offer the item for sale
    // again.
    item.IsPurchased = true;
    SaveData::Instance().SaveItemPurchase(item.UNIQUE_ID);
    ReportMissions(IsWeaponId(item.UNIQUE_ID) ? Mission::WeeklyBuyWeapon : Mission::WeeklyBuySkin);

    UIShopButton& button = ButtonOf(item);
    button.Aquired = true;
    button.DisablePriceBg();
    button.RestrictNewImage(true);
    OfferAction(item);
    acquiredVfx->Play();
}

void ShopItemMaps::OnEquipBtnClicked() {
    const ShopItem& item = *lastItemClicked;
    if (!RequireCategory(item)) return;

    SaveData& save = SaveData::Instance();
    // Equipping ends the gift's mark, in the save here and on the card by
    // `RestrictNewImage(false)` below.
    if (save.HasGrantedGift(item.UNIQUE_ID)) save.RemoveItemGifted(item.UNIQUE_ID);
    if (item.category == ShopCategory::Accessory) {
        save.SaveCurrentWeapon(item.UNIQUE_ID);
    } else {
        save.SaveCurrentSkin(item.UNIQUE_ID);
    }

    // Clears all cards first, as nothing here records which one was equipped before. The new one
    // is marked last.
    for (const auto& entry : itemButtonDictionary) entry.second->SetEquiped(false);
    DeselectAll();
    DisableButtons();
    ButtonOf(item).RestrictNewImage(false);
    ButtonOf(item).ChangeToEquiped();
}

// --- Skins for videos ---

void ShopItemMaps::OnHeroRvButtonClicked() { AdsController::instance->ShowRewardedVideo(RewardedType::Hero); }

void ShopItemMaps::GrantHero() {
    ShopItem& item = *lastItemClicked;
    // The last video needed takes the same path as a purchase, but no coins are spent. The count
    // is then shown whether or not the skin was won.
    if (SaveData::Instance().AddRvAndCheckResult(item.UNIQUE_ID)) Acquire(item);
    ShowVideoCount(item);
}

void ShopItemMaps::ShowVideoCount(const ShopItem& item) const {
    currentSelectedRvCounter->SetText(
        fmt::format("{}/{}", SaveData::Instance().GetRvCounter(item.UNIQUE_ID), SaveData::kVideosForHero));
}

void ShopItemMaps::DisactiveButtonContent() const { ShowWaitingMark(heroRvBtn->Owner(), true); }

void ShopItemMaps::ActiveButtonContent() const { ShowWaitingMark(heroRvBtn->Owner(), false); }

}  // namespace dustup
