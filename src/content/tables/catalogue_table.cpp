/*
 * Turns the rows of the skin and weapon tables into shop items, each registered as an ItemTemplate
 * under its shelf's folder and its own name. For each row ReadRecord checks the fields,
 * InstallShelf checks the id, and DisplayFigure supplies the prefab that builds the figure. One
 * set of used ids spans both tables, so no two items can share an id.
 */
#include <set>

#include "content/skins/skin_figure.h"
#include "content/tables/tables.h"
#include "content/weapons/weapons.h"
#include "game/economy/catalogue/item_template.h"

namespace dustup {
namespace {

// Ties the rows under one key of a table to the item kind they become and the folder they are
// registered in.
struct Shelf {
    std::string_view key;
    Item kind;
    std::string_view folder;
};

constexpr std::array kSkinShelves{
    Shelf{"solid", Item::solidSkin, SKINS_SOLIDS_DIR},
    Shelf{"giant", Item::giantSkin, SKINS_GIANTS_DIR},
    Shelf{"people", Item::peopleSkin, SKINS_PEOPLE_DIR},
    Shelf{"footballer", Item::footballist, SKINS_FOOTBALL_DIR},
    Shelf{"exotic", Item::exoticPeople, SKINS_EXOTICS_DIR},
    Shelf{"halloween", Item::halloween, SKINS_HALLOWEEN_DIR},
};
constexpr Shelf kWeaponShelf{"weapon", Item::weapon, WEAPONS_DIR};

/// Once its `ShopItem` has enlarged it, a weapon is as big as a skin.
constexpr float kWeaponFigureSize = 0.65f;

ItemRecord ReadRecord(const DataTable& row, Item kind, int index) {
    ItemRecord record{
        .Price = row.Get<int>("price"),
        .UNIQUE_ID = row.Get<int>("id"),
        .index = index,
        .ItemType = kind,
        .category = kind == Item::weapon ? ShopCategory::Accessory : ShopCategory::Skin,
        .orderID = static_cast<float>(row.Get<int>("order", 0)),
        .UnlockLevel = 1,
        .golden = row.Get<bool>("golden", false),
        .Female = row.Get<bool>("female", false),
        .RemoveOutline = row.Get<bool>("fine", false),
    };
    if (record.Price < 0) row.Fail("price", "a price cannot be negative");
    // The other skin kinds must leave this field out or false, or loading stops here.
    if (record.golden && kind != Item::exoticPeople && kind != Item::weapon) {
        row.Fail("golden", "only an exotic skin or a weapon can be golden");
    }
    return record;
}

Prefab DisplayFigure(std::string name, const ItemRecord& record) {
    // The record is captured by value because the figure is built later, when the row and the
    // local record are gone.
    return {std::move(name), [record](GameObject& figure) {
                figure.Add<ShopItem>(record);
                if (record.ItemType == Item::weapon) {
                    AddWeaponFigure(figure, record.UNIQUE_ID, kWeaponFigureSize);
                } else {
                    AddSkinFigure(figure, record.UNIQUE_ID);
                }
            }};
}

void InstallShelf(const DataTable& table, const Shelf& shelf, std::set<int>& usedIds) {
    int index = 0;
    for (const DataTable& row : table.Rows(shelf.key)) {
        const ItemRecord record = ReadRecord(row, shelf.kind, index);
        // Ids run without gaps in row order, so the third row of a shelf must have the kind's
        // first id plus 2. The record above has already taken the index before this increment.
        const int expectedId = FirstIdOf(shelf.kind) + index++;
        // Tested before the sequence, so a repeated id is reported as a repeat and not merely as
        // out of order.
        if (!usedIds.insert(record.UNIQUE_ID).second)
            row.Fail("id", fmt::format("id {} is used twice", record.UNIQUE_ID));
        if (record.UNIQUE_ID != expectedId)
            row.Fail("id", fmt::format("the next id of this kind is {}", expectedId));

        const auto name = row.Get<std::string>("name");
        Resources::Get().Add(
            fmt::format("{}/{}", shelf.folder, name),
            std::make_shared<ItemTemplate>(ItemTemplate{record, DisplayFigure(name, record)}));
    }
}

}  // namespace

void InstallCatalogue(const DataTable& skins, const DataTable& weapons) {
    std::set<int> usedIds;
    for (const Shelf& shelf : kSkinShelves) InstallShelf(skins, shelf, usedIds);
    InstallShelf(weapons, kWeaponShelf, usedIds);
}

}  // namespace dustup
