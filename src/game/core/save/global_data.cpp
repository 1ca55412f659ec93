/*
 * The first copy fixes the frame rate, then walks the catalogue folders and sorts the ids into
 * lists, with golden items kept apart, while two maps remember the kind of each id. The starting
 * items are granted last, because the golden ones are taken from those maps and SaveData looks
 * into the exotic list on each purchase. GlobalData::instance must therefore be set by then.
 */
#include "game/core/save/global_data.h"

#include "engine/base/lists.h"
#include "engine/platform/application.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"

namespace dustup {
namespace {

constexpr int kFrameRate = 60;
constexpr int kSolidSkinCount = 10;
constexpr std::array kStartingItems{kStarterSkin, kStarterWeapon, 404, 405};

}  // namespace

void GlobalData::OnFirstCopy() {
    Application::Get().targetFrameRate = kFrameRate;
    Application::Get().vsync = false;

    DetermineUniqueIds(SKINS_PEOPLE_DIR, PeopleUniqueIds);
    DetermineUniqueIds(SKINS_GIANTS_DIR, GiantUniqueIds);
    DetermineUniqueIds(SKINS_SOLIDS_DIR, SolidUniqueIds);
    DetermineUniqueIds(SKINS_FOOTBALL_DIR, FootballUniqueIds);
    DetermineUniqueIds(SKINS_EXOTICS_DIR, ExoticUniqueIds);
    DetermineUniqueIds(WEAPONS_DIR, WeaponsUniqueIds);
    DetermineGoldenUniqueIds(SKINS_EXOTICS_DIR, GoldenExoticUniqueIds);
    DetermineGoldenUniqueIds(WEAPONS_DIR, GoldenWeaponsUniqueIds);
    DetermineUniqueIds(SKINS_HALLOWEEN_DIR, HalloweenUniqueIds);

    GrantStartingItems();
}

/// At every start, so that they can never be lost.
void GlobalData::GrantStartingItems() {
    SaveData& save = SaveData::Instance();
    // The stored count is overwritten with 10 at each start, whatever it was.
    save.SaveUnlockedCountOnType(kSolidSkinCount, Item::solidSkin);
    for (const int id : kStartingItems) save.SaveItemPurchase(id);
    // Golden ids are kept out of ExoticUniqueIds, so granting them does not by itself report the
    // weekly hero skin mission.
    for (const auto& golden : goldenUniqueIdTypeDictionary) save.SaveItemPurchase(golden.first);
}

void GlobalData::ListIds(std::string_view path, bool golden, std::vector<int>& list) {
    for (const ItemTemplatePtr& item : LoadItemTemplates(path)) {
        // One call takes either the plain or the golden items of a folder. Exotics and weapons are
        // therefore walked twice, while FemaleIds collects from both kinds of call.
        if (item->golden != golden) continue;
        list.push_back(item->UNIQUE_ID);
        (golden ? goldenUniqueIdTypeDictionary : uniqueIdTypeDictionary)[item->UNIQUE_ID] = item->ItemType;
        if (item->Female) FemaleIds.push_back(item->UNIQUE_ID);
    }
}

Item GlobalData::GetSkinType(int skinUniqueId) const {
    // Plain items are looked up first, so they win if an id is in both maps.
    for (const auto* kinds : {&uniqueIdTypeDictionary, &goldenUniqueIdTypeDictionary}) {
        if (const auto found = kinds->find(skinUniqueId); found != kinds->end()) return found->second;
    }
    return Item::none;
}

bool GlobalData::IsSkinFemale(int skinUniqueId) const { return Contains(FemaleIds, skinUniqueId); }

}  // namespace dustup
