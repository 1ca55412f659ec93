/*
 * Builds the shop's stock in steps that rely on their order. `OnCreate` spawns the items onto
 * shelves by kind; `OnStart` sorts them, replaces some prices and sets levels by shelf position,
 * then gives the items their cards. A card gets two answers to a press: a preview from here, and
 * the selection that `ShopItemMaps` adds. Locks come last for a kind, because they need its cards
 * registered and its purchases read from the save.
 */
#include "game/economy/shop/shop_item_placer.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/round/game_speed.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/shop/shop_item_maps.h"
#include "game/economy/shop/shop_pages.h"
#include "game/economy/shop/ui_shop_button.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/economy/skins/skin_applier.h"

namespace dustup {
namespace {

constexpr std::array kSkinKinds{Item::solidSkin,   Item::peopleSkin, Item::giantSkin,
                                Item::footballist, Item::halloween,  Item::exoticPeople};

/// Kinds that are not listed keep the catalogue's prices.
struct PriceLadder {
    Item kind;
    int first;
    int step;
};
constexpr PriceLadder kPriceLadders[] = {
    {Item::peopleSkin, 8000, 400},
    {Item::giantSkin, 4800, 200},
    {Item::weapon, 1200, 400},
};

/// The level on the cards from one position of the shelf onwards.
struct LevelBand {
    int from;
    int level;
};
const std::map<Item, std::vector<LevelBand>> kLevelBands{
    {Item::peopleSkin, {{0, 11}, {3, 13}, {6, 17}, {9, 21}, {11, 23}}},
    {Item::giantSkin, {{0, 25}, {2, 26}, {4, 27}, {6, 29}}},
    {Item::exoticPeople,
     {{0, 31}, {1, 33}, {2, 35}, {3, 38}, {4, 42}, {5, 45}, {6, 49}, {7, 53}, {8, 56}, {9, 59}}},
    {Item::footballist, {{0, 2}, {2, 5}, {4, 7}, {6, 9}}},
    {Item::weapon, {{0, 3}, {3, 6}, {6, 8}, {9, 10}, {12, 14}, {14, 18}, {15, 22}}},
};

// Looks at the kind of `a` alone, because a shelf holds one kind.
bool ComesSooner(const ShopItem* a, const ShopItem* b) {
    return a->ItemType == Item::halloween ? a->orderID < b->orderID : a->Price < b->Price;
}

void Register(ShopItem& item, UIShopButton& button, int equippedId) {
    ShopItemMaps& shop = ShopItemMaps::Instance();
    item.targetButtonTransform = button.stand;
    shop.loadShopItemData(item, button);
    // Marking the card as equipped looks it up in the shop's map, so it has to follow the
    // registration.
    if (item.UNIQUE_ID == equippedId) shop.FixStartingEquipedItem(item);
}

}  // namespace

void ShopItemPlacer::OnCreate() {
    for (const std::string_view folder : kItemFolders) {
        for (const ItemTemplatePtr& item : LoadItemTemplates(folder))
            shelves[item->ItemType].push_back(Owner().SpawnChild(item->prefab).Require<ShopItem>());
    }
}

void ShopItemPlacer::OnStart() {
    for (auto& [kind, shelf] : shelves) std::stable_sort(shelf.begin(), shelf.end(), ComesSooner);
    // The sort used the catalogue's prices; the ladder then replaces them by position. People
    // skins cost 8000, 8400, 8800 and so on, so the order still rises.
    for (const PriceLadder& ladder : kPriceLadders) {
        int position = 0;
        for (ShopItem* item : shelves[ladder.kind]) item->Price = ladder.first + ladder.step * position++;
    }
    SetUnlockLevels();

    CreateSkinGrids();
    CreateWeaponGrids();
    GameSpeed::Instance().SetNormal();
}

void ShopItemPlacer::SetUnlockLevels() {
    for (const auto& [kind, bands] : kLevelBands) {
        const RefList<ShopItem>& shelf = shelves[kind];
        for (const LevelBand& band : bands) {
            // Each band writes from its start to the shelf's end, so bands must be listed in
            // rising order and the last to reach a position wins: giant skin 3 gets 25, then 26,
            // and keeps it, as the next band starts at 4. A band past the end writes nothing.
            for (int i = band.from; i < Count(shelf); ++i) shelf[i]->UnlockLevel = band.level;
        }
    }
}

void ShopItemPlacer::CreateSkinGrids() {
    for (const Item kind : kSkinKinds) {
        // `operator[]` creates an empty shelf for a kind without items, so that `at` in `ShelfOf`
        // finds one afterwards.
        for (ShopItem* item : shelves[kind]) SetupButtonAndItem(*item);
        // Halloween is left out, so its cards keep the lock state they came with.
        if (kind != Item::halloween) LoadLockedData(kind);
    }
}

void ShopItemPlacer::CreateWeaponGrids() {
    for (ShopItem* item : shelves[Item::weapon]) SetupWeaponAndItem(*item);
    LoadLockedData(Item::weapon);
}

UIShopButton& ShopItemPlacer::MakeButtonFor(ShopItem& item) const {
    const ScrollView& grid = *ShopPages::Instance().TabOf(item.ItemType).grid;
    GameObject& card = grid.content->Owner().SpawnChild(buttonTemplate);
    card.name = item.Owner().name;
    return card.Require<UIShopButton>();
}

void ShopItemPlacer::MapButtonAndSkin(ShopItem& item, UIShopButton& itemButton) {
    itemButton.OnPressAction.Subscribe(&item, [&item] {
        ApplySkinOfKind(item.ItemType, item.index, SkinApplier::Instance().GetPlayerBrain(item.Female), true);
    });
    if (ExoticSkinApplier::NeedsLateOutlinePass(item.UNIQUE_ID))
        StartRoutine(SkinApplier::RemoveShopItemOutLine(item.Owner()));
    Register(item, itemButton, SaveData::Instance().GetCurrentSkin());
}

void ShopItemPlacer::MapButtonAndWeapon(ShopItem& item, UIShopButton& itemButton) {
    itemButton.OnPressAction.Subscribe(&item,
                                       [&item] { WeaponPreview::Instance().PreviewWeapon(item.UNIQUE_ID); });
    Register(item, itemButton, SaveData::Instance().GetCurrentWeapon());
}

void ShopItemPlacer::LoadLockedData(Item kind) const {
    const int unlocked = SaveData::Instance().GetUnlockedCountOnType(kind);
    QuarnUtility::DebugLog::ShowLog(ItemName(kind), unlocked);
    QuarnUtility::DebugLog::ShowLog(std::string(ItemName(kind)) + "_TOTAL : ", ShelfOf(kind).size());

    int position = 0;
    for (const ShopItem* item : ShelfOf(kind)) {
        // With 3 unlocked, positions 0 to 2 are within reach and 3 is not. A golden item ignores
        // this and opens by purchase alone, yet still takes up a position.
        const bool beyondReach = position++ >= unlocked;
        ShopItemMaps::Instance().ButtonOf(*item).ControlLock(item->golden ? !item->IsPurchased : beyondReach);
    }
}

}  // namespace dustup
