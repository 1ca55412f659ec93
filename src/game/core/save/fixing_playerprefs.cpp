#include "game/core/save/fixing_playerprefs.h"

#include "game/core/save/save_data.h"

namespace dustup {
namespace {

/// There used to be one giant more.
constexpr int kGiantCount = 9;

/// An item that was renumbered. Its owners keep it under both ids.
constexpr int kOldId = 1000;
constexpr int kNewId = 34;

}  // namespace

void FixingPlayerprefs::OnCreate() {
    SaveData& save = SaveData::Instance();
    if (save.GetUnlockedCountOnType(Item::giantSkin) == kGiantCount + 1) {
        save.SaveUnlockedCountOnType(kGiantCount, Item::giantSkin);
    }
    if (save.HasPurchasedItem(kOldId)) save.SaveItemPurchase(kNewId);
}

}  // namespace dustup
