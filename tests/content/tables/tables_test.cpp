/*
 * Checks the game's data tables for agreement with one another: item ids with their folders,
 * unlock levels with the labels on items, and missions with the maps they need. The first three
 * tests read the loaded data through the game's own singletons, while the last feeds deliberately
 * spoilt copies of the tables to the installers and expects a precise refusal.
 */
#include "content/tables/tables.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/menus/missions/mission_manager.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct Tables : GameTest {
    /// The level whose list first satisfies `unlocks`.
    static int FirstLevelThat(const std::function<bool(const GrantData&)>& unlocks) {
        const auto& lists = GameData::instance->lockItems;
        for (int i = 0; i < Count(lists); ++i) {
            // The first list belongs to level 2, hence the offset: index 0 gives 2 and index 3
            // gives 5. When no list satisfies the condition the result is -1.
            if (unlocks(lists[i]->grantData)) return i + 2;
        }
        return -1;
    }
};

TEST_F(Tables, EachFolderHoldsItsKindsIds) {
    BootWithEmptyMaps();
    struct Folder {
        std::string_view path;
        Item kind;
        int firstId, count;
    };
    for (const Folder& folder :
         {Folder{SKINS_SOLIDS_DIR, Item::solidSkin, 0, 10}, Folder{SKINS_GIANTS_DIR, Item::giantSkin, 10, 9},
          Folder{SKINS_PEOPLE_DIR, Item::peopleSkin, 20, 15},
          Folder{SKINS_FOOTBALL_DIR, Item::footballist, 50, 8},
          Folder{SKINS_EXOTICS_DIR, Item::exoticPeople, 200, 18},
          Folder{SKINS_HALLOWEEN_DIR, Item::halloween, 400, 10},
          Folder{WEAPONS_DIR, Item::weapon, 1000, 50}}) {
        const auto items = LoadItemTemplates(folder.path);
        ASSERT_EQ(Count(items), folder.count) << folder.path;
        for (int i = 0; i < folder.count; ++i) {
            // Ids must run without gaps in the order in which the folder lists its items.
            EXPECT_EQ(items[i]->UNIQUE_ID, folder.firstId + i);
            EXPECT_EQ(GlobalData::instance->GetSkinType(folder.firstId + i), folder.kind);
        }
    }
    // Giants take ids 10 to 18 and people start at 20, so 19 falls between two kinds.
    EXPECT_EQ(GlobalData::instance->GetSkinType(19), Item::none);
    EXPECT_EQ(GlobalData::instance->FemaleIds, (std::vector{24, 28, 33, 409}));
    // Exotic ids run from 200 to 217, so this is the last of them, which the exotic list leaves
    // out.
    EXPECT_FALSE(Contains(GlobalData::instance->ExoticUniqueIds, 217));
}

TEST_F(Tables, EveryItemUnlocksAtTheLevelOnItsLabel) {
    BootWithEmptyMaps();
    EXPECT_EQ(Count(GameData::instance->lockItems), 107);
    struct Shelf {
        std::string_view folder;
        // A pointer to a member lets one loop read a different running total for each shelf.
        int GrantData::*total;
        std::vector<int> labels;  ///< The last holds for all later items.
    };
    const Shelf shelves[] = {
        {SKINS_PEOPLE_DIR, &GrantData::peopleSkinAmount, {11, 11, 11, 13, 13, 13, 17, 17, 17, 21, 21, 23}},
        {SKINS_GIANTS_DIR, &GrantData::monsterSkinAmount, {25, 25, 26, 26, 27, 27, 29}},
        {SKINS_EXOTICS_DIR, &GrantData::heroSkinAmount, {31, 33, 35, 38, 42, 45, 49, 53, 56, 59}},
        {SKINS_FOOTBALL_DIR, &GrantData::footballSkinAmount, {2, 2, 5, 5, 7, 7, 9}},
        {WEAPONS_DIR, &GrantData::weaponAmount, {3, 3, 3, 6, 6, 6, 8, 8, 8, 10, 10, 10, 14, 14, 18, 22}},
    };
    for (const Shelf& shelf : shelves) {
        auto items = LoadItemTemplates(shelf.folder);
        // Places follow price, and the stable sort keeps folder order among equal prices, so the
        // labels line up the same way each time.
        std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a->Price < b->Price; });
        for (int place = 0; place < Count(items); ++place) {
            // A golden item is not checked, yet it still takes up a place in the order.
            if (items[place]->golden) continue;
            // Places count from 0, so an item is open once the total exceeds its place. The weapon
            // at place 3 needs a total of 4 or more, which its label puts at level 6.
            EXPECT_EQ(FirstLevelThat([&](const GrantData& grant) { return grant.*shelf.total > place; }),
                      shelf.labels[std::min(place, Count(shelf.labels) - 1)])
                << items[place]->prefab.name;
        }
    }
}

TEST_F(Tables, EveryMissionCanBeDoneOnAMapWithinReach) {
    BootWithEmptyMaps();
    const std::pair<std::string_view, int> firstMaps[] = {{"GiantBall", 5}, {"Engine", 6}, {"F117", 6},
                                                          {"Water", 7},     {"Trap", 11},  {"Goal", 11},
                                                          {"Balloon", 13}};
    const int firstLevel = FirstLevelThat([](const GrantData& grant) { return grant.missions; });
    std::map<MissionType, int> firstPool;
    for (const auto& mission : Resources::Get().LoadAll<PlayerMission>("CreatedMissions")) {
        // Counts the missions already open at the level that first grants missions. A type with
        // none reads as 0 below, and so fails the check.
        if (mission->requiredPlayerLevel <= firstLevel) ++firstPool[mission->missionType];
        for (const auto& needs : firstMaps) {
            if (MissionName(mission->mission).find(needs.first) == std::string_view::npos) continue;
            // A mission may ask for a higher level than the one that grants its map, but not a
            // lower one.
            EXPECT_GE(mission->requiredPlayerLevel,
                      FirstLevelThat([&](const GrantData& grant) { return grant.levelID == needs.second; }))
                << mission->missionText;
        }
    }
    EXPECT_EQ(firstLevel, 5);
    EXPECT_GE(firstPool[MissionType::Daily], 4);
    EXPECT_GE(firstPool[MissionType::Weekly], 4);
    EXPECT_EQ(firstPool[MissionType::Secret], 2);
}

TEST_F(Tables, AFaultyRowIsRefusedWithItsFileAndReason) {
    // Replaces the first occurrence of the good text in the real table and parses the result under
    // the same name. The good text must still be in the file: if it is not found, the replacement
    // throws std::out_of_range instead of the expected error.
    const auto spoilt = [](std::string_view asset, std::string_view good, std::string_view bad) {
        std::string text = ReadAsset(asset);
        return DataTable::Parse(text.replace(text.find(good), good.size(), bad), asset);
    };
    // The message has to begin with the file's name and mention the reason, so an error blamed on
    // the wrong table does not pass.
    const auto refusal = [](const char* file, const char* reason) {
        return testing::ThrowsMessage<DataError>(
            testing::AllOf(testing::StartsWith(file), testing::HasSubstr(reason)));
    };
    const DataTable skins = DataTable::Load("data/skins.toml");

    // Id 3 belongs to a skin, so the clash is between two tables and shows up only when both are
    // installed together.
    EXPECT_THAT([&] { InstallCatalogue(skins, spoilt("data/weapons.toml", "id = 1001", "id = 3")); },
                refusal("data/weapons.toml:", "used twice"));
    // The amounts are running totals, so falling to 2 after an earlier 3 breaks their order.
    EXPECT_THAT([&] { InstallUnlockLists(spoilt("data/unlocks.toml", "weapons = 6", "weapons = 2")); },
                refusal("data/unlocks.toml:", "must rise"));
    EXPECT_THAT([&] { InstallMissions(spoilt("data/missions.toml", "\"DailyWin\"", "\"WeeklyWin\"")); },
                refusal("data/missions.toml:", "DailyWin comes next"));
}

}  // namespace
}  // namespace dustup
