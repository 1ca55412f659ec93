#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/core/persistent_manager.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// Runs first of all: grants the starting items, and lists the catalogue's ids by kind. The lists are in
/// folder order and never change afterwards.
class GlobalData : public PersistentManager<GlobalData> {
public:
    static constexpr int kCreateOrder = PersistentManager::kCreateOrder - 1;

    // Golden items are in none of these, so that no claim or bot ever picks one.
    std::vector<int> PeopleUniqueIds;
    std::vector<int> GiantUniqueIds;
    std::vector<int> SolidUniqueIds;
    std::vector<int> FootballUniqueIds;
    std::vector<int> ExoticUniqueIds;
    std::vector<int> HalloweenUniqueIds;
    std::vector<int> WeaponsUniqueIds;

    std::vector<int> GoldenExoticUniqueIds;
    std::vector<int> GoldenWeaponsUniqueIds;
    std::vector<int> FemaleIds;

    /// The kind of any skin or weapon; `Item::none` for an id that the catalogue does not have.
    Item GetSkinType(int skinUniqueId) const;
    bool IsSkinFemale(int skinUniqueId) const;

private:
    void OnFirstCopy() override;
    void GrantStartingItems();
    void DetermineUniqueIds(std::string_view path, std::vector<int>& list) { ListIds(path, false, list); }
    void DetermineGoldenUniqueIds(std::string_view path, std::vector<int>& list) {
        ListIds(path, true, list);
    }
    void ListIds(std::string_view path, bool golden, std::vector<int>& list);

    std::map<int, Item> uniqueIdTypeDictionary;
    std::map<int, Item> goldenUniqueIdTypeDictionary;
};

}  // namespace dustup
