/*
 * Turns the flags, amounts and icons of a level's grant into a list of rewards, and maps a
 * reward's id back to the kind of item it unlocks. The only outside state it reads is the player's
 * stage.
 */
#include "game/economy/catalogue/lock_items.h"

#include "game/core/save/game_data.h"

namespace dustup {

// Level 2 gives "LockItems/LockItem 2".
std::string LockItems::PathForLevel(int level) { return fmt::format("{}/LockItem {}", kFolder, level); }

Item LockItems::UnlockedKind(std::string_view id) {
    if (id == kWeaponId) return Item::weapon;
    if (id == kPeopleSkinId) return Item::peopleSkin;
    if (id == kMonsterSkinId) return Item::giantSkin;
    if (id == kHeroSkinId) return Item::exoticPeople;
    if (id == kFootballSkinId) return Item::footballist;
    // Stage, decoration, missions and room entries end up here, as does an unknown id.
    return Item::none;
}

std::vector<LockItems::Data> LockItems::PrepareData() const {
    const GrantData& grant = grantData;
    std::vector<Data> entries;
    // A grant of stage 3 is listed for a player at stage 2 but not for one at stage 3.
    if (grant.stage && GameData::instance->GetPlayerStage() < grant.levelID) {
        entries.push_back({kStageId, grant.stageIcon, 0, grant.levelID});
    }
    // From here on the flag alone decides: an entry with an amount of zero is still listed.
    // `stageID` keeps its default of 0.
    if (grant.weapon) entries.push_back({kWeaponId, grant.weaponIcon, grant.weaponAmount});
    if (grant.peopleSkin) entries.push_back({kPeopleSkinId, grant.peopleSkinIcon, grant.peopleSkinAmount});
    if (grant.monsterSkin)
        entries.push_back({kMonsterSkinId, grant.monsterSkinIcon, grant.monsterSkinAmount});
    if (grant.heroSkin) entries.push_back({kHeroSkinId, grant.heroSkinIcon, grant.heroSkinAmount});
    if (grant.footballSkin)
        entries.push_back({kFootballSkinId, grant.footballSkinIcon, grant.footballSkinAmount});
    if (grant.decoration) entries.push_back({kDecorationId, grant.decorationIcon, grant.decorationAmount});
    if (grant.missions) entries.push_back({kMissionsId, grant.missionsIcon, grant.missionAmount});
    if (grant.room) entries.push_back({kRoomId, grant.roomIcon, grant.roomAmount});
    return entries;
}

}  // namespace dustup
