#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "game/economy/catalogue/shop_item.h"

namespace dustup {

// The catalogue's resource folders.
inline constexpr std::string_view SKINS_SOLIDS_DIR = "ShopItems/Skins/Solids";
inline constexpr std::string_view SKINS_GIANTS_DIR = "ShopItems/Skins/Giants";
inline constexpr std::string_view SKINS_PEOPLE_DIR = "ShopItems/Skins/People";
inline constexpr std::string_view SKINS_FOOTBALL_DIR = "ShopItems/Skins/Footballists";
inline constexpr std::string_view SKINS_EXOTICS_DIR = "ShopItems/Skins/Exotic";
inline constexpr std::string_view SKINS_HALLOWEEN_DIR = "ShopItems/Skins/Halloween";
inline constexpr std::string_view WEAPONS_DIR = "ShopItems/Weapon";
inline constexpr std::array kItemFolders{SKINS_GIANTS_DIR, SKINS_PEOPLE_DIR,   SKINS_EXOTICS_DIR,
                                         SKINS_SOLIDS_DIR, SKINS_FOOTBALL_DIR, SKINS_HALLOWEEN_DIR,
                                         WEAPONS_DIR};

/// One entry of the catalogue. Reading it builds nothing.
struct ItemTemplate : ItemRecord {
    /// A figure for display, named after the item, with a `ShopItem` on its top object.
    Prefab prefab;
};

using ItemTemplatePtr = std::shared_ptr<const ItemTemplate>;

/// The items of one of the folders above, by ascending id.
inline std::vector<ItemTemplatePtr> LoadItemTemplates(std::string_view folder) {
    return Resources::Get().LoadAll<const ItemTemplate>(folder);
}

/// The skin or weapon with that id, or null.
inline ItemTemplatePtr FindItemTemplate(int uniqueId) {
    for (const std::string_view folder : kItemFolders) {
        for (const ItemTemplatePtr& item : LoadItemTemplates(folder)) {
            if (item->UNIQUE_ID == uniqueId) return item;
        }
    }
    return nullptr;
}

}  // namespace dustup
