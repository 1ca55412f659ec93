/*
 * Goes through four item folders for something not yet purchased whose price the stored coins
 * cover; a price equal to the balance counts.
 */
#include "game/economy/shop/shop_notification.h"

#include "engine/base/lists.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"

namespace dustup {

bool ShopNotification::CanPlayerBuy() {
    SaveData& save = SaveData::Instance();
    const auto isWithinMeans = [&](const ItemTemplatePtr& item) {
        return !save.HasPurchasedItem(item->UNIQUE_ID) && item->Price <= save.GetCurrentScoredCoins();
    };
    return AnyOf(std::array{SKINS_SOLIDS_DIR, SKINS_GIANTS_DIR, SKINS_PEOPLE_DIR, WEAPONS_DIR},
                 [&](std::string_view folder) { return AnyOf(LoadItemTemplates(folder), isWithinMeans); });
}

}  // namespace dustup
