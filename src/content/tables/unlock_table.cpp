/*
 * Turns the unlock table into one LockItems resource for each level from kFirstLevel to lastLevel.
 * ReadRow converts a row into the flags, icons and amounts of a GrantData, with kColumns saying
 * which fields each column fills. The amounts are running totals, so the rows have to be read in
 * order and share one totals record.
 */
#include "content/tables/tables.h"
#include "engine/base/lists.h"
#include "engine/scene/resources.h"
#include "game/core/flow/maps.h"
#include "game/economy/catalogue/lock_items.h"

namespace dustup {
namespace {

/// A column of the table, and the fields that it fills. One without an amount is a plain yes or no.
struct Column {
    std::string_view key;
    std::string_view sprite;
    bool GrantData::*flag;
    SpritePtr GrantData::*icon;
    int GrantData::*amount = nullptr;
};

using G = GrantData;
// A new kind of unlock needs just an entry here, since both the check for unknown keys and the
// reading loop go through this list.
constexpr std::array kColumns{
    Column{"map", "sprites/map.svg", &G::stage, &G::stageIcon, &G::levelID},
    Column{"weapons", "sprites/bat.svg", &G::weapon, &G::weaponIcon, &G::weaponAmount},
    Column{"people", "sprites/hardhat.svg", &G::peopleSkin, &G::peopleSkinIcon, &G::peopleSkinAmount},
    Column{"giants", "sprites/monster.svg", &G::monsterSkin, &G::monsterSkinIcon, &G::monsterSkinAmount},
    Column{"heroes", "sprites/bolt.svg", &G::heroSkin, &G::heroSkinIcon, &G::heroSkinAmount},
    Column{"footballers", "sprites/ball.svg", &G::footballSkin, &G::footballSkinIcon, &G::footballSkinAmount},
    Column{"decorations", "sprites/shop.svg", &G::decoration, &G::decorationIcon, &G::decorationAmount},
    Column{"missions", "sprites/clipboard.svg", &G::missions, &G::missionsIcon},
    Column{"room", "sprites/door.svg", &G::room, &G::roomIcon},
};

/// `totals` holds the latest amount of every column so far.
GrantData ReadRow(const DataTable& row, GrantData& totals) {
    // Catches misspelt columns, which the loop below would otherwise pass over without a word, as
    // it asks only for the keys it knows.
    for (const std::string& key : row.Keys()) {
        const bool known =
            key == "level" || AnyOf(kColumns, [&](const Column& column) { return column.key == key; });
        if (!known) row.Fail(key, "there is no such thing to unlock");
    }

    GrantData grant;
    for (const Column& column : kColumns) {
        if (!row.Has(column.key)) continue;
        // In a column with an amount, being present is enough to set the flag, and the short
        // circuit keeps the number from being read as a bool. A plain column uses its own value,
        // so a room of false leaves the flag off.
        grant.*column.flag = column.amount || row.Get<bool>(column.key);
        grant.*column.icon = Sprite::Load(column.sprite);
        if (!column.amount) continue;

        const int amount = row.Get<int>(column.key);
        // Equal totals fail too: after 3 weapons, the next row that names weapons must say at
        // least 4. Rows without the column leave its total as it was.
        if (amount <= totals.*column.amount) row.Fail(column.key, "a running total must rise");
        grant.*column.amount = totals.*column.amount = amount;
    }
    if (grant.levelID > kMapCount) row.Fail("map", "there is no such map");
    return grant;
}

}  // namespace

void InstallUnlockLists(const DataTable& table) {
    const int lastLevel = table.Get<int>("lastLevel");
    std::map<int, LockItems> lists;
    GrantData totals;
    // One below the first level, so that the first row may name that level itself.
    int previousLevel = LockItems::kFirstLevel - 1;
    for (const DataTable& row : table.Rows("unlock")) {
        const int level = row.Get<int>("level");
        if (level <= previousLevel || level > lastLevel)
            row.Fail("level", "levels must rise, from 2 to lastLevel");
        lists[level].grantData = ReadRow(row, totals);
        previousLevel = level;
    }

    for (int level = LockItems::kFirstLevel; level <= lastLevel; ++level) {
        // Indexing the map creates a default LockItems for a level without a row, so every level
        // in the range has a resource to look up.
        Resources::Get().Add(LockItems::PathForLevel(level), std::make_shared<LockItems>(lists[level]));
    }
}

}  // namespace dustup
