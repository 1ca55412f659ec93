#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/persistent_manager.h"
#include "game/economy/catalogue/item.h"
#include "game/economy/catalogue/lock_items.h"

namespace dustup {

/// How far the player has come: maps, levels, ranks, upgrades, goin and badges, all kept in the save. It also
/// holds the economy's tables, and carries a round's results into the next scene.
class GameData : public PersistentManager<GameData> {
public:
    static constexpr int dataVersion = 26;

    /// The state of the progress bar, as floats: the points of this fill, and the fraction last shown.
    static constexpr std::string_view kProgressBarValueKey = "PROGRESS_BAR_VALUE";
    static constexpr std::string_view kProgressStartValueKey = "PROGRESS_START_VALUE";

    /// The top of the leaderboard has been reached; a new game plus has been begun; its offer has been taken.
    static constexpr std::string_view kGameFinishedKey = "GAME_FINISHED";
    static constexpr std::string_view kNewGamePlusKey = "NEW_GAME_PLUS";
    static constexpr std::string_view kNewGamePlusTakenKey = "NEW_GAME_PLUS_STATE";

    static constexpr std::string_view kPanelStateKey = "STATE";

    static constexpr int kLastRank = 1500;

    /// What the leaderboard scene shows, for `SetUIPanelState`.
    enum PanelState { kResultPanel = 1, kResultBoard = 2, kPanelChain = 3, kHomeBoard = 4 };

    /// The menus that can carry a new-item badge, for `SetItemNotificationOn`.
    enum Badge { kSkinBadge = 1, kWeaponBadge = 2, kMissionBadge = 3, kRoomBadge = 4 };

    /// By map stage.
    static constexpr std::array<float, 11> scoreMultipliers{1, 2, 3, 4, 4.5f, 5, 5.5f, 5.75f, 6, 6.25f, 10};

    // By upgrade stage minus 1. Hit power is in percent, and a cost is that of reaching the stage.
    static constexpr std::array<float, 14> incomeMultipliers{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f,
                                                             1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.3f, 2.5f};
    static constexpr std::array<int, 14> incomeMultiplyCostNew{0,    500,  1000, 1500, 2000, 2500, 3000,
                                                               3500, 4000, 4500, 5000, 5500, 6000, 6500};
    static constexpr std::array<int, 14> hitPowerMultipliers{100, 106, 112, 118, 124, 130, 136,
                                                             142, 148, 154, 160, 166, 172, 175};
    static constexpr std::array<int, 14> hitPowerMultiplyCostNew{0,    700,  1400, 2100, 2800, 3600, 4200,
                                                                 4900, 5600, 6300, 7000, 7700, 8400, 9000};

    /// Entry i is paid when bar session i fills, which is on reaching level i + 2.
    std::vector<std::shared_ptr<const LockItems>> lockItems;

    // None of these is saved.
    bool isWon = true;
    int earnedCoins = 0;  ///< After the income multiplier.
    int playedLevelScore = 0;
    int newMapIndex = 0;
    std::string levelName;
    bool ClaimedWeapon = false;  ///< A weapon from a pop-up waits to be put in the player's hand.
    int ClaimedWeaponId = 0;
    bool goingHome = false;
    bool popupPermission = false;  ///< Whether a claim pop-up may follow this round.

    // --- Maps ---

    /// How many maps are unlocked.
    int GetPlayerStage();
    void UpdatePlayerStage(int stageID);
    /// 1 while the newest map waits for its first round.
    int GetUnlockLevelState();
    void SetUnlockedLevelState(int state);
    void UpdateUnlockStage();

    // --- Upgrades. Stage 1 is none bought; each update buys one. ---

    int GetCoinStage();
    void UpdateCoinStage();
    int GetHitPowerStage();
    void UpdateHitPowerStage();

    // --- The progress bar ---

    /// How often the bar has been filled.
    int GetBarSession();
    int GetPlayerLevel() { return GetBarSession() + 1; }
    void SetBarSession(int session);
    void UpdateBarSession();
    /// The bar's length in points.
    float GetBarMax();
    void UpdateBarMax();
    int GetMisteryCounter();
    void UpdateMisteryCounter();

    /// Stores what one entry of an unlock list unlocks, and lights its badges.
    void ApplyUnlock(const LockItems::Data& entry);
    /// Applies the unlock lists from the first to `fakeLevel`, decorations aside.
    void OpenFakeData(int fakeLevel);

    // --- Goin, rounds and ranks ---

    int GetGoin();
    /// Adds `value`, which may be negative.
    void UpdateGoin(int value);

    void SaveWonRounds();
    int GetWonRounds();
    void SaveLostRounds();
    int GetLostRounds();

    /// The place on the leaderboard, from 1500 up to 1.
    void SavePlayerRank(int rank);
    int GetPlayerRank();
    /// How many places have been climbed.
    void SaveRealRank(int rank);
    int GetRealRank();

    /// Pays a round's coins, times the income multiplier.
    void SaveEarnedCoins(int _earnedCoins);
    int GetEarnedCoins() const { return earnedCoins; }
    /// Keeps a round's score, times `WholeScoreMultiplier`.
    void SavePlayedLevelScore(int _playedLevelScore);
    float GetPlayedLevelScore() const { return static_cast<float>(playedLevelScore); }
    /// The map stage's score multiplier, rounded down.
    int WholeScoreMultiplier();

    // --- Menus ---

    void SetUIPanelState(int state);
    int GetUIPanelState();

    /// `itemID` is a `Badge`; any other is ignored. With the skin badge goes that of the page of `itemType`.
    void SetItemNotificationOn(int itemID, int state, Item itemType = Item::none);
    bool GetItemNotificationState(int itemID);
    void SetSkinNotificationState(Item skinType, int state);
    int GetSkinNotificationState(Item skinType);

private:
    void OnFirstCopy() override;
    void LoadLockItems();
    void Migrate();
    void ApplyUnlockLists(int lastList, bool withMaps);
};

}  // namespace dustup
