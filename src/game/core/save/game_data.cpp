/*
 * Progress is read from and written to the stored preferences under fixed keys, while a round's
 * results stay in plain fields for the next scene. On the first copy the unlock lists are loaded
 * and an older save is migrated with their help. Afterwards ApplyUnlock is the one place where a
 * list entry turns into counts, maps and badges, whether it comes from a filled bar or from a
 * whole run of lists.
 */
#include "game/core/save/game_data.h"

#include "engine/base/lists.h"
#include "engine/scene/resources.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "game/economy/catalogue/notification_skin_maps.h"

namespace dustup {
namespace {

constexpr std::string_view kDataVersionKey = "DATA_VERSION";
constexpr std::string_view kPlayerStageKey = "PLAYER_STAGE";
constexpr std::string_view kUnlockStateKey = "UNLOCK_STATE";
constexpr std::string_view kUnlockStageKey = "UNLOCK_STAGE";
constexpr std::string_view kIncomeStageKey = "INCOME_STAGE";
constexpr std::string_view kHitPowerStageKey = "HITPOWER_STAGE";
constexpr std::string_view kBarSessionKey = "BAR_SESSION";
constexpr std::string_view kBarMaxKey = "BAR_MAX";
constexpr std::string_view kMisteryCounterKey = "MISTERY_COUNTER";
constexpr std::string_view kGoinKey = "GOIN";
constexpr std::string_view kWonRoundsKey = "WON_ROUNDS";
constexpr std::string_view kLostRoundsKey = "LOST_ROUNDS";
constexpr std::string_view kPlayerRankKey = "PLAYER_RANK";
constexpr std::string_view kRealRankKey = "PLAYER_REAL_RANK";
constexpr std::string_view kSkinPageBadgeKey = "SKIN_NOTIFICATION_TYPE";

constexpr int kFirstUpgradeStage = 1;
constexpr int kFirstMisteryCounter = 2;
constexpr float kShortestBar = 2;
constexpr float kLongestBar = 8;
constexpr int kFillsPerLongerBar = 10;

/// Version 26 put this many maps in front of the others.
constexpr int kMapsAddedByMigration = 3;

std::optional<std::string_view> BadgeKey(int badge) {
    switch (badge) {
        case GameData::kSkinBadge: return "SKIN_NOTIFICATION";
        case GameData::kWeaponBadge: return "WEAPON_NOTIFICATION";
        case GameData::kMissionBadge: return "MISSION_NOTIFICATION";
        case GameData::kRoomBadge: return "ROOM_NOTIFICATION";
        default: return std::nullopt;
    }
}

// An index outside the table takes the nearest end. Income stage 20, for example, gives index 19,
// which becomes 13 and so the multiplier 2.5.
float ClampedAt(const auto& table, int index) { return table[std::clamp(index, 0, Count(table) - 1)]; }

}  // namespace

void GameData::OnFirstCopy() {
    // This has to come before the migration, which applies these lists.
    LoadLockItems();
    if (GetStoredInt(kDataVersionKey) < dataVersion) {
        Migrate();
        // Storing the version keeps later starts from migrating again; a second run would raise
        // the player's stage by another three.
        Prefs::Get().SetInt(kDataVersionKey, dataVersion);
    }
}

void GameData::LoadLockItems() {
    Resources& resources = Resources::Get();
    // The folder is loaded only to learn how many lists there are. Each is then fetched by its
    // level number, so the order in which the folder is read cannot upset the order of lockItems.
    const int count = Count(resources.LoadAll<const LockItems>(LockItems::kFolder));
    for (int i = 0; i < count; ++i) {
        auto list = resources.Load<const LockItems>(LockItems::PathForLevel(LockItems::kFirstLevel + i));
        // Lists that fail to load are left out, so the users of lockItems can follow its pointers
        // without a check.
        if (list) lockItems.push_back(std::move(list));
    }
}

/// A fresh save is migrated like an old one, which is what gives it its first maps.
void GameData::Migrate() {
    Prefs::Get().SetFloat(kProgressBarValueKey, 0);
    Prefs::Get().SetFloat(kProgressStartValueKey, 0);

    // The old stage is read once and kept, because the counter, the session and the new stage are
    // all worked out from it and the stored value is overwritten below.
    const int stage = GetPlayerStage();
    // This test needs the old bar session, so it must stay ahead of SetBarSession.
    if (GetBarSession() > 1) Prefs::Get().SetInt(kMisteryCounterKey, stage + 1);
    // Old stage 5 gives session 8, and old stage 3 gives session 2. Stage 0 would give -1 and is
    // held at 0, so no unlock list is applied to it.
    const int session =
        stage > kMapsAddedByMigration ? stage + kMapsAddedByMigration : std::max(stage - 1, 0);
    SetBarSession(session);
    UpdatePlayerStage(stage + kMapsAddedByMigration);

    // Map entries are left out because each would replace the stage that was just stored with its
    // own.
    if (session > 0) ApplyUnlockLists(session, false);
}

// --- Maps ---

int GameData::GetPlayerStage() { return GetStoredInt(kPlayerStageKey); }
void GameData::UpdatePlayerStage(int stageID) { Prefs::Get().SetInt(kPlayerStageKey, stageID); }
int GameData::GetUnlockLevelState() { return GetStoredInt(kUnlockStateKey); }
void GameData::SetUnlockedLevelState(int state) { Prefs::Get().SetInt(kUnlockStateKey, state); }
void GameData::UpdateUnlockStage() { AddToStoredInt(kUnlockStageKey, 1); }

// --- Upgrades ---

int GameData::GetCoinStage() { return GetOrStoreInt(kIncomeStageKey, kFirstUpgradeStage); }
void GameData::UpdateCoinStage() { AddToStoredInt(kIncomeStageKey, 1, kFirstUpgradeStage); }
int GameData::GetHitPowerStage() { return GetOrStoreInt(kHitPowerStageKey, kFirstUpgradeStage); }
void GameData::UpdateHitPowerStage() { AddToStoredInt(kHitPowerStageKey, 1, kFirstUpgradeStage); }

// --- The progress bar ---

int GameData::GetBarSession() { return GetOrStoreInt(kBarSessionKey, 0); }
void GameData::SetBarSession(int session) { Prefs::Get().SetInt(kBarSessionKey, session); }

void GameData::UpdateBarSession() {
    // Every tenth fill makes the bar one point longer: the step from session 9 to 10 takes a bar
    // of 2 to 3. SetBarSession skips this, so a session set directly leaves the length alone.
    if (AddToStoredInt(kBarSessionKey, 1) % kFillsPerLongerBar == 0) UpdateBarMax();
}

// The limit of 8 is applied on reading only; the stored length may grow past it. Starting from 2,
// it is reached after six lengthenings.
float GameData::GetBarMax() { return std::min(GetOrStoreFloat(kBarMaxKey, kShortestBar), kLongestBar); }
void GameData::UpdateBarMax() {
    Prefs::Get().SetFloat(kBarMaxKey, Prefs::Get().GetFloat(kBarMaxKey, kShortestBar) + 1);
}
int GameData::GetMisteryCounter() { return GetOrStoreInt(kMisteryCounterKey, kFirstMisteryCounter); }
void GameData::UpdateMisteryCounter() { AddToStoredInt(kMisteryCounterKey, 1, kFirstMisteryCounter); }

// Item kinds are tried first, then the special ids; an entry that matches none of them changes
// nothing. Amounts replace the stored count and are not added to it, so applying an entry twice
// leaves the same count.
void GameData::ApplyUnlock(const LockItems::Data& entry) {
    if (const Item kind = LockItems::UnlockedKind(entry.ID); kind != Item::none) {
        SaveData::Instance().SaveUnlockedCountOnType(entry.amount, kind);
        SetItemNotificationOn(kind == Item::weapon ? kWeaponBadge : kSkinBadge, 1, kind);
    } else if (entry.ID == LockItems::kStageId) {
        UpdatePlayerStage(entry.stageID);
        // State 1 marks the map as not yet played. SaveData::SaveVirtualLevel sets it back to 0
        // after a round on that map.
        SetUnlockedLevelState(1);
        newMapIndex = entry.stageID;
    } else if (entry.ID == LockItems::kDecorationId) {
        SaveData::Instance().SaveUnlockedCount_MagazineItems(entry.amount);
        SetItemNotificationOn(kRoomBadge, 1);
    } else if (entry.ID == LockItems::kMissionsId) {
        SetItemNotificationOn(kMissionBadge, 1);
    } else if (entry.ID == LockItems::kRoomId) {
        SetItemNotificationOn(kRoomBadge, 1);
    }
}

void GameData::OpenFakeData(int fakeLevel) { ApplyUnlockLists(fakeLevel, true); }

/// Amounts are running totals, so the highest list that names a kind has the last word.
void GameData::ApplyUnlockLists(int lastList, bool withMaps) {
    // The last list is included, so 0 applies one list. A number beyond the loaded lists stops at
    // the final one, and a negative number applies none.
    for (int i = 0; i <= lastList && i < Count(lockItems); ++i) {
        for (const LockItems::Data& entry : lockItems[i]->PrepareData()) {
            const bool skipped =
                entry.ID == LockItems::kDecorationId || (entry.ID == LockItems::kStageId && !withMaps);
            if (!skipped) ApplyUnlock(entry);
        }
    }
}

// --- Goin, rounds and ranks ---

int GameData::GetGoin() { return GetOrStoreInt(kGoinKey, 0); }
void GameData::UpdateGoin(int value) { AddToStoredInt(kGoinKey, value); }

void GameData::SaveWonRounds() { AddToStoredInt(kWonRoundsKey, 1); }
int GameData::GetWonRounds() { return GetStoredInt(kWonRoundsKey); }
void GameData::SaveLostRounds() { AddToStoredInt(kLostRoundsKey, 1); }
int GameData::GetLostRounds() { return GetStoredInt(kLostRoundsKey); }

void GameData::SavePlayerRank(int rank) { Prefs::Get().SetInt(kPlayerRankKey, rank); }
int GameData::GetPlayerRank() { return GetOrStoreInt(kPlayerRankKey, kLastRank); }
void GameData::SaveRealRank(int rank) { Prefs::Get().SetInt(kRealRankKey, rank); }
int GameData::GetRealRank() { return GetOrStoreInt(kRealRankKey, 0); }

void GameData::SaveEarnedCoins(int _earnedCoins) {
    // Stages count from 1 and the table from 0, hence the subtraction. At stage 3 the multiplier
    // is 1.2, so 57 coins come to 68.4 and 68 are paid.
    const float multiplier = ClampedAt(incomeMultipliers, GetCoinStage() - kFirstUpgradeStage);
    earnedCoins = static_cast<int>(std::floor(multiplier * static_cast<float>(_earnedCoins)));
    SaveData::Instance().AddScoredCoins(earnedCoins);
}

void GameData::SavePlayedLevelScore(int _playedLevelScore) {
    playedLevelScore = _playedLevelScore * WholeScoreMultiplier();
}

int GameData::WholeScoreMultiplier() {
    // The stage itself is the index here, with no 1 taken off. The cast drops the fraction, so
    // stage 4 with its 4.5 multiplies by 4, just as stage 3 does; stages from 10 on multiply by
    // 10.
    return static_cast<int>(ClampedAt(scoreMultipliers, GetPlayerStage()));
}

// --- Menus ---

void GameData::SetUIPanelState(int state) { Prefs::Get().SetInt(kPanelStateKey, state); }
int GameData::GetUIPanelState() { return GetStoredInt(kPanelStateKey, kResultPanel); }

void GameData::SetItemNotificationOn(int itemID, int state, Item itemType) {
    if (const auto key = BadgeKey(itemID)) Prefs::Get().SetInt(*key, state);
    // The skin menu has a badge of its own and one for each page, so both are set to the same
    // state. Other menus ignore itemType.
    if (itemID == kSkinBadge) SetSkinNotificationState(itemType, state);
}

bool GameData::GetItemNotificationState(int itemID) {
    const auto key = BadgeKey(itemID);
    // An unknown badge has no key and reads as off.
    return key && GetStoredInt(*key) == 1;
}

void GameData::SetSkinNotificationState(Item skinType, int state) {
    const int slot = NotificationSkinMaps::GetNotificationMapId(skinType);
    if (slot != NotificationSkinMaps::kNoSlot)
        Prefs::Get().SetInt(NumberedKey(kSkinPageBadgeKey, slot), state);
}

int GameData::GetSkinNotificationState(Item skinType) {
    // A kind without a slot reads a key that the setter never writes, so it gets the default.
    return GetStoredInt(NumberedKey(kSkinPageBadgeKey, NotificationSkinMaps::GetNotificationMapId(skinType)));
}

}  // namespace dustup
