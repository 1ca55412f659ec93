#pragma once

#include <string_view>
#include <vector>

#include "game/core/singleton.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// The player's coins, keys, scores and belongings. It keeps nothing itself: every call goes to the save.
class SaveData : public QuarnUtility::Singleton<SaveData> {
public:
    static constexpr std::string_view SCORED_COINS = "ScoredCoins";
    static constexpr std::string_view KEY = "Key";
    static constexpr std::string_view VIRTUAL_LEVEL = "VIRTUAL_LEVEL";
    static constexpr std::string_view ROUND = "ROUND";
    static constexpr std::string_view RATE_STATE = "RATE_STATE";
    static constexpr std::string_view TOTAL_SCORE = "TOTAL_SCORE";
    static constexpr std::string_view TOTAL_PROGRESS_SCORE = "TOTAL_PROGRESS_SCORE";
    static constexpr std::string_view PREVIOUS_SCORE = "PREVIOUS_SCORE";
    static constexpr std::string_view PREVIOUS_PROGRESS_SCORE = "PREVIOUS_PROGRESS_SCORE";
    static constexpr std::string_view MAGAZINE_ARRAY = "MagazineArray";
    static constexpr std::string_view MAGAZINE_UNLOCKED_COUNT = "MagazineUnlockedCount";
    static constexpr std::string_view CURRENT_SKIN = "CurrentSkinUniqueId";
    static constexpr std::string_view CURRENT_WEAPON = "CurrentWeaponUniqueId";

    // These are followed by an id or a kind. The first two look swapped, but saves rely on them as they are.
    static constexpr std::string_view SHOP = "GiftItem";  ///< Owned.
    static constexpr std::string_view GIFT = "ShopItem";  ///< Won as a gift and not yet looked at.
    static constexpr std::string_view MAGAZINE = "Magazine";
    static constexpr std::string_view HERO_RV_COUNTER = "heroRvCounter";
    static constexpr std::string_view TYPE_UNLOCKED_COUNT = "TypeUnlockedCount";

    static constexpr int kMostKeys = 4;
    static constexpr int kKeysForGift = 3;
    static constexpr int kVideosForHero = 5;

    // --- Coins and keys ---

    int GetCurrentScoredCoins();
    void SaveScoredCoins(int totalScoredCoins);
    void AddScoredCoins(int amount);

    int GetKeysCount();
    void AddLuckyKey();
    void ResetLuckyKeys();

    // --- Rounds and scores ---

    /// The map that the replay cycle has reached.
    int GetVirtualLevel();
    /// Moves the cycle on. Call it once a round, while the round's map is still the active scene.
    void SaveVirtualLevel(bool reset);

    void SaveGameRounds();
    int GetGameRounds();
    void SaveRateState(bool state);
    int GetRateState();

    /// These three add to their total.
    void SaveTotalScore(int score);
    void SavePreviousTotalScore(int score) { SaveTotalScore(score); }
    void SaveTotalProgressScore(int score);
    int GetTotalScore();
    int GetTotalProgressScore();

    /// The player's score as the leaderboard last showed it.
    void SavePreviousScore(int score);
    int GetPreviousScore();
    void SavePreviousProgressScore(int score);
    int GetPreviousProgressScore();

    // --- Skins and weapons, by unique id ---

    bool HasPurchasedItem(int itemCode);
    /// A hero skin counts for its mission. A gift does not.
    void SaveItemPurchase(int itemCode);
    void SaveItemGifted(int itemCode);
    bool HasGrantedGift(int itemCode);
    /// Clears the gift mark. The item stays owned.
    void RemoveItemGifted(int itemCode);
    /// Whether every giant, people and footballer skin is owned.
    bool AllSkinsClaimed();

    void SaveUnlockedCountOnType(int count, Item type);
    int GetUnlockedCountOnType(Item type);

    /// With nothing equipped, or something that the catalogue does not have, these equip the starter.
    int GetCurrentSkin();
    int GetCurrentWeapon();
    void SaveCurrentSkin(int itemCode);
    void SaveCurrentWeapon(int itemCode);

    /// Counts a video watched for a hero skin. True once there have been enough.
    bool AddRvAndCheckResult(int itemId);
    int GetRvCounter(int itemId);

    // --- Decorations ---

    bool HasMagazineItem(int itemCode);
    void SaveMagazineItemPurchase(int itemCode);
    /// In the order in which they were bought.
    std::vector<int> GetAllPurchasedRoomItems();
    void SaveUnlockedCount_MagazineItems(int count);
    int GetUnlockedCount_MagazineItems();

private:
    int GetEquipped(std::string_view key, int starter);
};

}  // namespace dustup
