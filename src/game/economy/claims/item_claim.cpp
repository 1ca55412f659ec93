/*
 * Draws an item to offer, remembers it as the current pick and tells the listeners. The claim
 * methods take no id and grant whatever was picked last, so a pick has to come first. Both then
 * close the pop-up panels.
 */
#include "game/economy/claims/item_claim.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/menus/hub/panel_manager.h"

namespace dustup {
namespace {

constexpr float kGiantChance = 0.67f;
// People come to about 0.33 × 0.34 = 0.11 of all draws, and footballers to about 0.22.
constexpr float kPeopleChance = 0.34f;  ///< Of the rest. Footballers have what is left.

/// Repeats `draw` until it gives a skin that is not owned, if `anyLeft` says that it can.
template <class Draw>
int DrawNewSkin(bool anyLeft, const Draw& draw) {
    // The first draw stands if nothing new is left. Without `anyLeft` the loop would then never
    // end.
    int id = draw();
    while (anyLeft && !ItemClaim::IsItemNew(id)) id = draw();
    return id;
}

}  // namespace

int ItemClaim::GetWeaponItemUniqueId() {
    return Remember(GameRandom().Pick(GlobalData::instance->WeaponsUniqueIds));
}

int ItemClaim::GetGiantPeopleItemUniqueId() {
    // The check covers the same three kinds that the draw picks from, so a repeat can reach an
    // unowned skin.
    return Remember(DrawNewSkin(!SaveData::Instance().AllSkinsClaimed(), [] {
        const GlobalData& catalogue = *GlobalData::instance;
        Random& random = GameRandom();
        if (random.Chance(kGiantChance)) return random.Pick(catalogue.GiantUniqueIds);
        return random.Pick(random.Chance(kPeopleChance) ? catalogue.PeopleUniqueIds
                                                        : catalogue.FootballUniqueIds);
    }));
}

int ItemClaim::GetExoticItemUniqueId() {
    const std::vector<int>& heroes = GlobalData::instance->ExoticUniqueIds;
    return Remember(DrawNewSkin(AnyOf(heroes, IsItemNew), [&] { return GameRandom().Pick(heroes); }));
}

int ItemClaim::Remember(int id) {
    // Set before the event, so that a listener reading the field sees the new pick.
    itemUniqueId = id;
    Picked.Raise(id);
    return id;
}

void ItemClaim::ClaimRandomWeapon() {
    // Only `GameData` is told; the weapon is not recorded as purchased in the save.
    GameData::instance->ClaimedWeapon = true;
    GameData::instance->ClaimedWeaponId = itemUniqueId;
    LoadLevel();
}

void ItemClaim::ClaimTheSkin() {
    SaveData::Instance().SaveItemPurchase(itemUniqueId);
    SaveData::Instance().SaveCurrentSkin(itemUniqueId);
    LoadLevel();
}

bool ItemClaim::IsItemNew(int id) { return !SaveData::Instance().HasPurchasedItem(id); }

void ItemClaim::LoadLevel() { PanelManager::instance->ClosePopupPanels(); }

}  // namespace dustup
