/*
 * Coins, keys, scores, purchases and equipment are each kept under a preference key, with the
 * item's number or kind added where there is one entry per item. Most methods are a single read or
 * write. Buying and equipping also consult the catalogue in GlobalData, and choosing the next map
 * consults GameData, so those instances must exist before such calls.
 */
#include "game/core/save/save_data.h"

#include "engine/base/lists.h"
#include "game/core/flow/maps.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/stored_values.h"
#include "game/menus/missions/missions_report_listener.h"

namespace dustup {
namespace {

/// Later maps are played once, when they are unlocked.
constexpr int kLastReplayedMap = 13;

// The kind's name is part of the key, so a renamed kind would no longer find its stored count.
std::string UnlockedCountKey(Item type) {
    return std::string(SaveData::TYPE_UNLOCKED_COUNT).append(ItemName(type));
}

}  // namespace

// --- Coins and keys ---

int SaveData::GetCurrentScoredCoins() { return GetOrStoreInt(SCORED_COINS, 0); }
void SaveData::SaveScoredCoins(int totalScoredCoins) { Prefs::Get().SetInt(SCORED_COINS, totalScoredCoins); }
void SaveData::AddScoredCoins(int amount) { AddToStoredInt(SCORED_COINS, amount); }

int SaveData::GetKeysCount() { return GetStoredInt(KEY); }
// The sum is stored first and then overwritten with the clamped value, so a key won with kMostKeys
// in hand leaves the count where it was.
void SaveData::AddLuckyKey() { Prefs::Get().SetInt(KEY, std::clamp(AddToStoredInt(KEY, 1), 0, kMostKeys)); }
void SaveData::ResetLuckyKeys() { Prefs::Get().SetInt(KEY, 0); }

// --- Rounds and scores ---

int SaveData::GetVirtualLevel() { return GetOrStoreInt(VIRTUAL_LEVEL, 1); }

void SaveData::SaveVirtualLevel(bool /*reset*/) {
    GameData& gameData = *GameData::instance;
    const int stage = gameData.GetPlayerStage();
    int level = GetStoredInt(VIRTUAL_LEVEL);
    // Replays run from 1 up to the newest map. With stage 5, a stored 5 becomes 0 here and then 1
    // below.
    if (level == stage) level = 0;

    // A new map stays next in line until it has really been played, which costs the cycle no turn.
    if (gameData.GetUnlockLevelState() == 1 && ActiveScene().BuildIndex() == ClampToMaps(stage)) {
        gameData.SetUnlockedLevelState(0);
    } else {
        // With more maps than are replayed, 13 is followed by 1; otherwise the level moves up by
        // one, as from 6 to 7.
        level = level < kLastReplayedMap ? level + 1 : 1;
    }
    Prefs::Get().SetInt(VIRTUAL_LEVEL, level);
}

void SaveData::SaveGameRounds() { AddToStoredInt(ROUND, 1); }
int SaveData::GetGameRounds() { return GetStoredInt(ROUND); }
void SaveData::SaveRateState(bool state) { Prefs::Get().SetInt(RATE_STATE, state ? 1 : 0); }
int SaveData::GetRateState() { return GetStoredInt(RATE_STATE); }

void SaveData::SaveTotalScore(int score) { AddToStoredInt(TOTAL_SCORE, score); }
void SaveData::SaveTotalProgressScore(int score) { AddToStoredInt(TOTAL_PROGRESS_SCORE, score); }
int SaveData::GetTotalScore() { return GetOrStoreInt(TOTAL_SCORE, 0); }
int SaveData::GetTotalProgressScore() { return GetOrStoreInt(TOTAL_PROGRESS_SCORE, 0); }

void SaveData::SavePreviousScore(int score) { Prefs::Get().SetInt(PREVIOUS_SCORE, score); }
int SaveData::GetPreviousScore() { return GetStoredInt(PREVIOUS_SCORE); }
void SaveData::SavePreviousProgressScore(int score) { Prefs::Get().SetInt(PREVIOUS_PROGRESS_SCORE, score); }
int SaveData::GetPreviousProgressScore() { return GetStoredInt(PREVIOUS_PROGRESS_SCORE); }

// --- Skins and weapons ---

bool SaveData::HasPurchasedItem(int itemCode) { return GetStoredInt(NumberedKey(SHOP, itemCode)) == 1; }

void SaveData::SaveItemPurchase(int itemCode) {
    // The catalogue's lists must be filled by now, or an exotic skin would go unreported.
    if (Contains(GlobalData::instance->ExoticUniqueIds, itemCode)) {
        MissionsReportListener::Instance().ReceiveReportOnMission(Mission::WeeklyUnlockHeroSkin);
    }
    Prefs::Get().SetInt(NumberedKey(SHOP, itemCode), 1);
}

// A gift is owned like a bought item but also carries a mark. RemoveItemGifted clears only the
// mark, so the item stays owned. Unlike a purchase, a gift reports no mission.
void SaveData::SaveItemGifted(int itemCode) {
    Prefs::Get().SetInt(NumberedKey(SHOP, itemCode), 1);
    Prefs::Get().SetInt(NumberedKey(GIFT, itemCode), 1);
}

bool SaveData::HasGrantedGift(int itemCode) { return GetStoredInt(NumberedKey(GIFT, itemCode)) == 1; }
void SaveData::RemoveItemGifted(int itemCode) { Prefs::Get().SetInt(NumberedKey(GIFT, itemCode), 0); }

bool SaveData::AllSkinsClaimed() {
    const GlobalData& catalogue = *GlobalData::instance;
    const auto owned = [this](int id) { return HasPurchasedItem(id); };
    // Only giants, people and football skins count; solid, exotic, Halloween and golden ones may
    // still be missing.
    return AllOf(catalogue.GiantUniqueIds, owned) && AllOf(catalogue.PeopleUniqueIds, owned) &&
           AllOf(catalogue.FootballUniqueIds, owned);
}

void SaveData::SaveUnlockedCountOnType(int count, Item type) {
    Prefs::Get().SetInt(UnlockedCountKey(type), count);
}
int SaveData::GetUnlockedCountOnType(Item type) { return GetStoredInt(UnlockedCountKey(type)); }

int SaveData::GetCurrentSkin() { return GetEquipped(CURRENT_SKIN, kStarterSkin); }
int SaveData::GetCurrentWeapon() { return GetEquipped(CURRENT_WEAPON, kStarterWeapon); }
void SaveData::SaveCurrentSkin(int itemCode) { Prefs::Get().SetInt(CURRENT_SKIN, itemCode); }
void SaveData::SaveCurrentWeapon(int itemCode) { Prefs::Get().SetInt(CURRENT_WEAPON, itemCode); }

// This getter can write. If nothing is stored, if a weapon is stored where a skin belongs or the
// other way round, or if the catalogue does not know the id, the starter is granted and equipped,
// and later reads find it. Whether the stored item is owned is not checked.
int SaveData::GetEquipped(std::string_view key, int starter) {
    const std::optional<int> id = Prefs::Get().FindInt(key);
    if (id && IsWeaponId(*id) == IsWeaponId(starter) &&
        GlobalData::instance->GetSkinType(*id) != Item::none) {
        return *id;
    }
    SaveItemPurchase(starter);
    Prefs::Get().SetInt(key, starter);
    return starter;
}

bool SaveData::AddRvAndCheckResult(int itemId) {
    // The video just watched is counted before the comparison, so the call that reaches
    // kVideosForHero already returns true, as do those after it.
    return AddToStoredInt(NumberedKey(HERO_RV_COUNTER, itemId), 1) >= kVideosForHero;
}

int SaveData::GetRvCounter(int itemId) { return GetStoredInt(NumberedKey(HERO_RV_COUNTER, itemId)); }

// --- Decorations ---

bool SaveData::HasMagazineItem(int itemCode) { return Prefs::Get().HasKey(NumberedKey(MAGAZINE, itemCode)); }

void SaveData::SaveMagazineItemPurchase(int itemCode) {
    // HasMagazineItem looks only for the key and not its value, so storing 0 would not take the
    // item away.
    Prefs::Get().SetInt(NumberedKey(MAGAZINE, itemCode), 1);
    // The list is kept beside the keys because single keys cannot be enumerated from here. Both
    // have to be written, or the room and the ownership test would disagree.
    std::vector<int> bought = GetAllPurchasedRoomItems();
    bought.push_back(itemCode);
    StoreIntArray(MAGAZINE_ARRAY, bought);
}

std::vector<int> SaveData::GetAllPurchasedRoomItems() { return GetStoredIntArray(MAGAZINE_ARRAY); }
void SaveData::SaveUnlockedCount_MagazineItems(int count) {
    Prefs::Get().SetInt(MAGAZINE_UNLOCKED_COUNT, count);
}
int SaveData::GetUnlockedCount_MagazineItems() { return GetStoredInt(MAGAZINE_UNLOCKED_COUNT); }

}  // namespace dustup
