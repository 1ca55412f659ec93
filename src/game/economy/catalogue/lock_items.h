#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// What one full progress bar unlocks. An amount counts only with its flag; those of items are running
/// totals.
struct GrantData {
    int levelID = 0;  ///< The map stage.

    bool stage = false;
    bool weapon = false;
    bool peopleSkin = false;
    bool monsterSkin = false;
    bool heroSkin = false;
    bool footballSkin = false;
    bool decoration = false;
    bool missions = false;
    bool room = false;

    int weaponAmount = 0;
    int peopleSkinAmount = 0;
    int monsterSkinAmount = 0;
    int heroSkinAmount = 0;
    int footballSkinAmount = 0;
    int decorationAmount = 0;
    int missionAmount = 0;
    int roomAmount = 0;

    SpritePtr stageIcon;
    SpritePtr weaponIcon;
    SpritePtr peopleSkinIcon;
    SpritePtr monsterSkinIcon;
    SpritePtr heroSkinIcon;
    SpritePtr footballSkinIcon;
    SpritePtr decorationIcon;
    SpritePtr missionsIcon;
    SpritePtr roomIcon;
};

/// The unlock list of one level.
struct LockItems {
    static constexpr std::string_view kFolder = "LockItems";
    static constexpr int kFirstLevel = 2;

    static constexpr std::string_view kStageId = "stage_id";
    static constexpr std::string_view kWeaponId = "weapon_id";
    static constexpr std::string_view kPeopleSkinId = "peopleSkin_id";
    static constexpr std::string_view kMonsterSkinId = "monsterSkin_id";
    static constexpr std::string_view kHeroSkinId = "heroSkin_id";
    static constexpr std::string_view kFootballSkinId = "footballSkin_id";
    static constexpr std::string_view kDecorationId = "decoration_id";
    static constexpr std::string_view kMissionsId = "missions_id";
    static constexpr std::string_view kRoomId = "room_id";

    /// One reward.
    struct Data {
        std::string_view ID;  ///< A constant such as those above.
        SpritePtr icon;
        int amount = 0;
        int stageID = 0;  ///< Of the stage entry.
    };

    static std::string PathForLevel(int level);

    /// The kind whose unlocked count an entry sets; `Item::none` for the other entries.
    static Item UnlockedKind(std::string_view id);

    GrantData grantData;

    /// The entries, in the order in which they are shown. A map that the player already has is left out.
    std::vector<Data> PrepareData() const;
};

}  // namespace dustup
