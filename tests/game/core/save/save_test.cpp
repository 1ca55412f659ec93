/*
 * Checks how progress, belongings and money are kept in the preferences, and how old or odd saves
 * are brought into shape. Tests put raw values under string keys, boot the game, and read back the
 * keys or the getters of `SaveData` and `GameData`. Whatever is to be migrated or repaired must be
 * written before the boot, because that is when it is dealt with.
 */
#include "game/core/flow/level_loader.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct Save : GameTest {
    static SaveData& save() { return SaveData::Instance(); }
    static GameData& game() { return *GameData::instance; }

    /// Plays out the bookkeeping of a round on `map`, and returns where the replay cycle then stands.
    int FinishRoundOn(int map) {
        // The map has to be loaded first, because the cycle's next step depends on which map was
        // just played.
        LevelLoader::instance->ManualLevelLoad(map);
        Step();
        save().SaveVirtualLevel(false);
        return save().GetVirtualLevel();
    }
};

TEST_F(Save, AFreshStartLeavesThreeMapsAndTheStartingItemsOnDisk) {
    Boot();
    EXPECT_EQ(ActiveScene().BuildIndex(), 1);
    // Relaunching before the checks makes them see what was really stored, not what the running
    // game still held.
    Relaunch();

    const std::pair<const char*, int> expected[] = {
        {"DATA_VERSION", 26}, {"PLAYER_STAGE", 3}, {"BAR_SESSION", 0}, {"TypeUnlockedCountsolidSkin", 10},
        {"GiftItem3", 1},     {"GiftItem404", 1},  {"GiftItem405", 1}, {"GiftItem1033", 1},
        {"GiftItem217", 1},   {"GiftItem1049", 1},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(prefs().FindInt(key), value) << key;
    EXPECT_FALSE(prefs().HasKey("MISTERY_COUNTER"));
    EXPECT_FALSE(prefs().HasKey("TypeUnlockedCountfootballist"));
}

TEST_F(Save, OldSavesMigrateOnce) {
    struct Case {
        int version, stage, session;
        int newStage, newSession, misteryCounter, weapons, footballers;
    };
    // Saves older than version 26 gain three stages: 5 becomes 8 and 200 becomes 203. In the rows
    // with version 25 the session ends up equal to the new stage and the counter two below it, 8
    // and 6 or 203 and 201. The row with version 27 keeps its values.
    const Case cases[] = {
        {25, 5, 4, 8, 8, 6, 12, 8},
        {0, 2, 0, 5, 1, 0, 3, 2},
        {25, 200, 9, 203, 203, 201, 49, 8},
        {27, 5, 4, 5, 4, 0, 0, 0},
    };
    for (const Case& old : cases) {
        SCOPED_TRACE(old.stage);
        prefs().DeleteAll();
        // Version 0 stands for a save that has no version key at all.
        if (old.version != 0) prefs().SetInt("DATA_VERSION", old.version);
        prefs().SetInt("PLAYER_STAGE", old.stage);
        prefs().SetInt("BAR_SESSION", old.session);
        // A migration that ran again on the second start would show as three more stages, 11
        // instead of 8.
        for (int start = 0; start < 2; ++start) {
            BootWithEmptyMaps();
            Relaunch();
        }

        EXPECT_EQ(prefs().GetInt("PLAYER_STAGE"), old.newStage);
        EXPECT_EQ(prefs().GetInt("BAR_SESSION"), old.newSession);
        EXPECT_EQ(prefs().GetInt("MISTERY_COUNTER"), old.misteryCounter);
        EXPECT_EQ(prefs().GetInt("TypeUnlockedCountweapon"), old.weapons);
        EXPECT_EQ(prefs().GetInt("TypeUnlockedCountfootballist"), old.footballers);
        EXPECT_EQ(prefs().GetInt("SKIN_NOTIFICATION_TYPE0"), old.footballers > 0);
        EXPECT_EQ(prefs().GetInt("UNLOCK_STATE"), 0);
    }
}

TEST_F(Save, OddValuesAreRepaired) {
    // A count of 10 comes down to 9, and gift 1000 makes item 34 count as purchased. The unusable
    // skin and weapon fall back to 3 and 1033, which a fresh start also grants, and text under the
    // coins key reads as 0.
    prefs().SetInt("TypeUnlockedCountgiantSkin", 10);
    prefs().SetInt("GiftItem1000", 1);
    prefs().SetInt("CurrentSkinUniqueId", 999);
    prefs().SetInt("CurrentWeaponUniqueId", 4);
    prefs().SetString("ScoredCoins", "lots");
    BootWithEmptyMaps();

    EXPECT_EQ(save().GetUnlockedCountOnType(Item::giantSkin), 9);
    EXPECT_TRUE(save().HasPurchasedItem(34));
    EXPECT_EQ(save().GetCurrentSkin(), 3);
    EXPECT_EQ(save().GetCurrentWeapon(), 1033);
    EXPECT_EQ(save().GetCurrentScoredCoins(), 0);
}

TEST_F(Save, TheReplayCycleWrapsAtTheStageOrAtMap13) {
    BootWithEmptyMaps();
    // With stage 5 the cycle runs 4, 5 and then back to 1.
    game().UpdatePlayerStage(5);
    prefs().SetInt("VIRTUAL_LEVEL", 3);
    for (const int next : {4, 5, 1, 2}) EXPECT_EQ(FinishRoundOn(1), next);

    // Stage 20 would allow more, but the cycle still returns to 1 after 13.
    game().UpdatePlayerStage(20);
    prefs().SetInt("VIRTUAL_LEVEL", 12);
    for (const int next : {13, 1}) EXPECT_EQ(FinishRoundOn(1), next);
}

TEST_F(Save, ANewMapStaysNextUntilItHasBeenPlayed) {
    BootWithEmptyMaps();
    game().UpdatePlayerStage(15);
    game().SetUnlockedLevelState(1);

    // Playing another map moves the cycle from 1 to 2 and leaves the new map pending. Playing map
    // 15, the stage's own, clears the pending state and leaves the cycle at 2.
    EXPECT_EQ(FinishRoundOn(1), 2);
    EXPECT_EQ(game().GetUnlockLevelState(), 1);
    EXPECT_EQ(FinishRoundOn(15), 2);
    EXPECT_EQ(game().GetUnlockLevelState(), 0);
}

TEST_F(Save, BelongingsAreKeptUnderTheirOldKeys) {
    BootWithEmptyMaps();
    save().SaveItemGifted(7);
    save().RemoveItemGifted(7);
    // The two calls write to different keys, so the gift's own entry stays 1 after the removal.
    EXPECT_EQ(prefs().FindInt("GiftItem7"), 1);
    EXPECT_EQ(prefs().FindInt("ShopItem7"), 0);

    save().SaveMagazineItemPurchase(9);
    save().SaveMagazineItemPurchase(2);
    // Purchases come back in the order they were made, not sorted.
    EXPECT_EQ(save().GetAllPurchasedRoomItems(), (std::vector{9, 2}));

    // The fifth key is not added: the count stops at 4.
    for (const int held : {1, 2, 3, 4, 4}) {
        save().AddLuckyKey();
        EXPECT_EQ(prefs().GetInt("Key"), held);
    }
    // The first four calls give false, and from the fifth on the result stays true.
    for (const bool earned : {false, false, false, false, true, true})
        EXPECT_EQ(save().AddRvAndCheckResult(200), earned);
}

TEST_F(Save, TheBankSpendsBeforeItAnnounces) {
    prefs().SetInt("ScoredCoins", 500);
    prefs().SetInt("GOIN", 30);
    BootWithEmptyMaps();
    Bank& bank = Bank::Instance();
    std::vector<int> heard;
    // The listeners read the balance while the event is being sent, so they would hear 500 and 30
    // if it were announced before the spending. The sums are 500 - 200 = 300 and 30 - 50 = -20:
    // this spending does not stop at zero.
    bank.GoldChangeEvent.Subscribe(&bank, [&] { heard.push_back(save().GetCurrentScoredCoins()); });
    bank.GoinChangeEvent.Subscribe(&bank, [&] { heard.push_back(game().GetGoin()); });

    bank.ItemPurchased(200);
    bank.MagazineItemPurchased(50);
    EXPECT_EQ(heard, (std::vector{300, -20}));
}

TEST_F(Save, CoinsAndScoresFollowTheirMultipliers) {
    BootWithEmptyMaps();
    for (const auto& [stage, paid] : {std::pair{1, 50}, {3, 60}, {14, 125}, {99, 125}}) {
        prefs().SetInt("INCOME_STAGE", stage);
        // Sets the balance back to 7 in each pass, so only the 50 earned next are multiplied:
        // stage 3 gives 7 + 60 = 67. Beyond stage 14 the pay no longer grows.
        save().SaveScoredCoins(7);
        game().SaveEarnedCoins(50);
        EXPECT_EQ(save().GetCurrentScoredCoins(), 7 + paid);
    }
    // The score of 300 is multiplied by 4 at stage 4, but only by 10 at stage 20.
    for (const auto& [stage, score] : {std::pair{4, 1200}, {20, 3000}}) {
        game().UpdatePlayerStage(stage);
        game().SavePlayedLevelScore(300);
        EXPECT_EQ(game().playedLevelScore, score);
    }
}

TEST_F(Save, TheBarGrowsEveryTenthFillUpToEight) {
    BootWithEmptyMaps();
    // The session is only ever raised here, so the rows must be in ascending order. Starting from
    // 2, each ten fills add 1; 90 would give 11 but is held at 8.
    for (const auto& [session, length] : {std::pair{9, 2.f}, {10, 3.f}, {19, 3.f}, {20, 4.f}, {90, 8.f}}) {
        while (game().GetBarSession() < session) game().UpdateBarSession();
        EXPECT_EQ(game().GetBarMax(), length);
    }
}

TEST_F(Save, AFakeLevelBeyondTheLastListUnlocksEverything) {
    BootWithEmptyMaps();
    // A level far out of range is accepted and ends at stage 24, with badges 1 to 4 lit and 5 left
    // alone.
    game().OpenFakeData(500);
    EXPECT_EQ(game().GetPlayerStage(), 24);
    EXPECT_EQ(save().GetUnlockedCountOnType(Item::exoticPeople), 17);
    for (const int badge : {1, 2, 3, 4}) EXPECT_TRUE(game().GetItemNotificationState(badge));
    EXPECT_FALSE(game().GetItemNotificationState(5));
}

}  // namespace
}  // namespace dustup
