/*
 * Plays through what follows a round: the result, the climb on the leaderboard, the prizes, the
 * offers and the way to the next scene. Tests usually store a starting save, call Enter to finish
 * a round and load the leaderboard scene, then tap their way through panels that appear in turn.
 * Expectations compare three things that can drift apart: the saved values, the counters on the
 * screen and the order of the rows. Some checks are registered before the step they watch, because
 * they follow every frame or every commit from then on.
 */
#include "engine/base/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/results/record.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/rewards/grant_manager.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/menus/dialogs/warning_container.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/hub/rating_panel.h"
#include "game/menus/leaderboard/home_leaderboard.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/menus/leaderboard/score_data.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using Keys = std::map<std::string, int>;

/// The leaderboard scene, entered as a round leaves it.
struct BetweenRounds : GameTest {
    BetweenRounds() { BootWithEmptyMaps(); }

    static GameData& game() { return *GameData::instance; }
    static PanelManager& hub() { return *PanelManager::instance; }

    static void Store(const Keys& keys) {
        for (const auto& [key, value] : keys) prefs().SetInt(key, value);
    }
    static void ExpectStored(const Keys& keys) {
        for (const auto& [key, value] : keys) EXPECT_EQ(prefs().FindInt(key), value) << key;
    }

    // Stands in for the end of a round. Result, score, coins and state are set before the scene is
    // loaded, since the scene opens on them. A win brings a score of 1000 and 200 coins, a loss no
    // score and 50 coins; `state` picks the panel that opens.
    void Enter(bool won, int state = GameData::kResultBoard) {
        game().isWon = won;
        game().playedLevelScore = won ? 1000 : 0;
        game().SaveEarnedCoins(won ? 200 : 50);
        game().SetUIPanelState(state);
        LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
        ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    }

    // Waits for a button that appears after animations of varying length, hence the generous
    // limit. A failed ASSERT returns from this helper and not from the test that called it, so the
    // test runs on with the failure recorded.
    void AwaitButton(std::string_view name) {
        ASSERT_TRUE(AdvanceUntil([&] { return CanTap(name); }, 30s)) << name;
    }

    static Text& HeaderCoinText() {
        return hub().leaderBoard->Require<LeaderboardCollectionVFX>().headerCoinText->Require<Text>();
    }
    static std::string HeaderCoins() { return HeaderCoinText().String(); }
    /// From now on, through the round's coins, the bar's and the boxes' prizes.
    void CheckHeaderCountsTowardsTheCoins() {
        CheckCountsTowards(HeaderCoinText(), [] { return prefs().GetInt("ScoredCoins"); });
    }

    void ExpectCountersAtRestMatchTheSave() {
        // Coins fly in and the counters run after them; five seconds let both finish before they
        // are compared with the save.
        Advance(5s);
        EXPECT_EQ(HeaderCoins(), std::to_string(prefs().GetInt("ScoredCoins")));
        EXPECT_TRUE(Shows(std::to_string(prefs().GetInt("GOIN"))));
    }

    /// From the top of the list down, as they stand on the screen.
    static std::vector<int> Places() {
        // The search promises no order on the screen, so the rows are sorted by height, highest
        // first.
        RefList<Record> rows = FindAllInScene<Record>();
        std::sort(rows.begin(), rows.end(),
                  [](Record* a, Record* b) { return a->Position().y > b->Position().y; });
        std::vector<int> places;
        for (const Record* row : rows) places.push_back(row->rank);
        return places;
    }
    // Both ends are included, and comparing whole lists catches a gap, a duplicate or a row out of
    // order alike.
    static void ExpectPlacesRun(int first, int last) {
        std::vector<int> expected;
        for (int place = first; place <= last; ++place) expected.push_back(place);
        EXPECT_EQ(Places(), expected);
    }

    static std::vector<bool> LitStars() {
        const RatingPanel& rating = hub().ratingPanel->Require<RatingPanel>();
        std::vector<bool> lit(rating.starsPanel->ChildCount());
        for (int i = 0; i < Count(lit); ++i)
            lit[i] = rating.starsPanel->Child(i).Require<Image>().sprite == rating.goldenStar;
        return lit;
    }

    /// A win that fills the bar of the first session with a mystery box, and leaves the board.
    void ReachMysteryBox(const MisteryBox::Chances& regular, const MisteryBox::Chances& golden = {}) {
        Store({{"BAR_SESSION", 2}, {"MISTERY_COUNTER", 4}, {"PLAYER_STAGE", 5}});
        Enter(true);
        // The boxes belong to the scene that Enter has just loaded, so their chances can be set no
        // earlier, and they must be set before a box is opened.
        hub().misteryBox->regular = regular;
        hub().misteryBox->golden = golden;
        ASSERT_TRUE(Tap("Next"));
    }
};

TEST_F(BetweenRounds, AFirstWinClimbsFillsTheBarAndOpensTheFourthMap) {
    Enter(true);
    // Registered before the coins start to move, so that the whole count is watched.
    CheckHeaderCountsTowardsTheCoins();
    EXPECT_TRUE(Shows("You won!"));
    AwaitButton("Next");
    // The win climbs 15 places from 1500, and the two ranks add up to 1500. The score of 41 is one
    // more than ScoreAt(15), which is 40. The coins are the round's 200 and the bar's 100, and the
    // skin is the other reward of session 0.
    ExpectStored({{"PLAYER_RANK", 1485},
                  {"PLAYER_REAL_RANK", 15},
                  {"PREVIOUS_SCORE", 41},
                  {"BAR_SESSION", 1},
                  {"MISTERY_COUNTER", 3},
                  {"PLAYER_STAGE", 4},
                  {"UNLOCK_STATE", 1},
                  {"ScoredCoins", 300},
                  {"TypeUnlockedCountfootballist", 2}});
    // The list runs from five above the new place to three below the old one: 1485 - 5 to 1500 +
    // 3.
    ExpectPlacesRun(1480, 1503);
    EXPECT_TRUE(Shows("41"));
    ExpectCountersAtRestMatchTheSave();
    // The player is far from place one, so no new game is offered.
    EXPECT_FALSE(prefs().HasKey("NEW_GAME_PLUS_STATE"));

    ASSERT_TRUE(Tap("NoThanks"));
    EXPECT_TRUE(Shows("TRUCK\nUNLOCKED"));
    ASSERT_TRUE(Tap("OK"));
    EXPECT_TRUE(ArriveAt("Level_4_Truck"));
}

TEST_F(BetweenRounds, TwoLossesFillTheBarAndMoveNobody) {
    // The expected session is 0 after the first loss and 1 after the second: a loss fills half the
    // bar.
    for (const int session : {0, 1}) {
        Enter(false);
        EXPECT_TRUE(Shows("You lost!"));
        AwaitButton("Next");
        EXPECT_FALSE(CanTap("TripleScore"));
        ExpectStored({{"BAR_SESSION", session}, {"PLAYER_RANK", 1500}, {"PLAYER_REAL_RANK", 0}});
        ExpectCountersAtRestMatchTheSave();
    }
    // Nobody moved, so no earlier score was ever written.
    EXPECT_FALSE(prefs().HasKey("PREVIOUS_SCORE"));
}

TEST_F(BetweenRounds, TheTripleScoreRerunsOnlyOnceItsVideoHasPaid) {
    Enter(true);
    // Each way a video can end without paying must leave the rank alone and the button ready for
    // another try.
    for (const VideoOutcome unpaid : {VideoOutcome::None, VideoOutcome::Fail, VideoOutcome::Close}) {
        Platform::Get().videos.outcome = unpaid;
        ASSERT_TRUE(Tap("TripleScore"));
        Advance(8s);
        EXPECT_TRUE(CanTap("Next"));
        ExpectStored({{"PLAYER_RANK", 1485}, {"TOTAL_SCORE", 0}});
    }

    Platform::Get().videos.outcome = VideoOutcome::Reward;
    ASSERT_TRUE(Tap("TripleScore"));
    Advance(3.8s);
    // The rerun has not reached the list yet, which still shows the first climb.
    ExpectPlacesRun(1480, 1503);
    AwaitButton("Next");
    // The climb is now three times 15 places, from 1500 to 1455. The rerun counts as another won
    // round but does not fill the bar again, so the session stays at 1.
    ExpectStored({{"PLAYER_RANK", 1455},
                  {"PLAYER_REAL_RANK", 45},
                  {"WON_ROUNDS", 2},
                  {"TOTAL_SCORE", 2000},
                  {"BAR_SESSION", 1}});
    // The old place is now 1485, so the list ends at 1488 and begins at 1455 - 5.
    ExpectPlacesRun(1450, 1488);
    EXPECT_FALSE(CanTap("TripleScore"));
}

// A game killed in any frame once the video has paid keeps the rerun's climb, which is shown a little later.
TEST_F(BetweenRounds, TheTripleScoreIsStoredInTheFrameThatPaysIt) {
    Enter(true);
    AwaitButton("TripleScore");
    CheckPaidWithTheVideo("PLAYER_RANK", 1485, 1455);
    ASSERT_TRUE(Tap("TripleScore"));
    ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
    ExpectStored({{"TOTAL_SCORE", 2000}, {"WON_ROUNDS", 2}});
    // The save is ahead of the screen here: the rerun is stored, while the rows still stand as
    // they did before it.
    ExpectPlacesRun(1480, 1503);
    AwaitButton("Next");
    ExpectPlacesRun(1450, 1488);
    ExpectStored({{"PLAYER_RANK", 1455}, {"TOTAL_SCORE", 2000}, {"WON_ROUNDS", 2}});
}

// A game killed in any frame keeps the place with the score shown beside it, or neither: else the next board
// shows the player above a rival with a higher score.
TEST_F(BetweenRounds, EveryFrameStoresThePlaceWithItsScore) {
    using Standing = std::pair<int, int>;
    // The pairs a save may hold: nothing yet, the start, the first climb and the rerun. Any
    // mixture, such as 1455 with 41, is a torn save.
    const std::vector<Standing> whole{{0, 0}, {1500, 0}, {1485, 41}, {1455, ScoreData::ScoreAt(45) + 1}};
    // Set up before Enter, so that the commits of the first climb are checked as well as those of
    // the rerun.
    CheckEveryCommit([&](const PrefValues& saved) {
        const Standing standing{IntIn(saved, "PLAYER_RANK"), IntIn(saved, "PREVIOUS_SCORE")};
        if (Contains(whole, standing)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "place " << standing.first << " with score " << standing.second;
    });
    Enter(true);
    ASSERT_TRUE(Tap("TripleScore"));
    AwaitButton("Next");
    const Standing last{prefs().GetInt("PLAYER_RANK"), prefs().GetInt("PREVIOUS_SCORE")};
    // Without this, the test would also pass if the climb had never taken place.
    EXPECT_EQ(last, whole.back());
}

TEST_F(BetweenRounds, TripleCoinsArePaidOnTopEvenIfThePlayerLeavesAtOnce) {
    for (const bool leaves : {false, true}) {
        // Both passes share one save, so coins, bar and stage are put back to give the second pass
        // the same sums.
        Store({{"ScoredCoins", 0}, {"BAR_SESSION", 0}, {"PLAYER_STAGE", 4}});
        Enter(true);
        ASSERT_TRUE(Tap("TripleCoins"));
        if (leaves) {
            // Leaves before the coins have landed; the total below must be the same as for the
            // player who waits.
            ASSERT_TRUE(Tap("Next"));
            ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
        } else {
            Advance(3s);
            ExpectCountersAtRestMatchTheSave();
            EXPECT_FALSE(CanTap("TripleCoins"));
        }
        // The round's 200, the bar's 100 and the video's 600, which is three times 200 paid on
        // top.
        ExpectStored({{"ScoredCoins", 200 + 100 + 600}});
    }
}

// A game killed in any frame once the video has paid keeps the triple coins, which the header shows only as
// they land.
TEST_F(BetweenRounds, TripleCoinsAreStoredInTheFrameThatPaysThem) {
    Store({{"BAR_SESSION", 0}, {"PLAYER_STAGE", 4}});
    Enter(true);
    AwaitButton("TripleCoins");
    // The round's and the bar's coins have to settle first, or `before` would not be a fixed
    // starting point.
    ExpectCountersAtRestMatchTheSave();
    const int before = prefs().GetInt("ScoredCoins");
    CheckPaidWithTheVideo("ScoredCoins", before, before + 600);
    ASSERT_TRUE(Tap("TripleCoins"));
    ASSERT_TRUE(AdvanceUntil([] { return !AdsController::instance->IsShowingVideo(); }, 5s));
    EXPECT_EQ(HeaderCoins(), std::to_string(before)) << "it waits for the coins";
    ExpectCountersAtRestMatchTheSave();
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), before + 600);
}

TEST_F(BetweenRounds, ReachingTheTopOffersANewGamePlus) {
    Store({{"PLAYER_RANK", 10},
           {"PLAYER_REAL_RANK", 1490},
           {"PLAYER_STAGE", 4},
           {"Key", 3},
           {"CurrentSkinUniqueId", 404}});
    // A win is worth 15 places at this point, more than the 9 that are left, so the rank stops at
    // 1.
    Enter(true);
    AwaitButton("NewGamePlus");
    EXPECT_EQ(hub().congratCharacter->name, "Pumpkin Head");
    // Up to place 1 and down to 10 + 3.
    ExpectPlacesRun(1, 13);
    ExpectStored({{"GAME_FINISHED", 1}, {"NEW_GAME_PLUS_STATE", 0}, {"PLAYER_RANK", 1}});

    // The offer is declined at the confirmation once and then taken, so cancelling must lead back
    // to it.
    for (const char* button : {"NewGamePlus", "CancelNewGame", "NewGamePlus", "ConfirmNewGame"})
        ASSERT_TRUE(Tap(button));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    EXPECT_FALSE(WarningContainer::IsNewGameOnOffer());

    Enter(true);
    AwaitButton("NoThanks");
    // The climb starts over from 1500, but the bar goes on from session 1 to 2.
    ExpectStored({{"PLAYER_RANK", 1485}, {"BAR_SESSION", 2}});
    EXPECT_FALSE(WarningContainer::IsNewGameOnOffer());
}

TEST_F(BetweenRounds, AFinishedGameCanBePlayedOnAtPlaceOne) {
    Store({{"PLAYER_RANK", 1},
           {"PLAYER_REAL_RANK", 1499},
           {"PLAYER_STAGE", 24},
           {"BAR_SESSION", 200},
           {"MISTERY_COUNTER", 1}});
    Enter(true);
    ASSERT_TRUE(Tap("KeepPlaying"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));

    Enter(true);
    ASSERT_TRUE(Tap("TripleScore"));
    AwaitButton("Next");
    // Place one cannot be bettered, so the rank stays while the total grows. The stored score is
    // one more than 1156814, the value at which ScoreAt ends.
    ExpectStored({{"PLAYER_RANK", 1}, {"TOTAL_SCORE", 1156815 + 30000}, {"PREVIOUS_SCORE", 1156815}});
    Step();
    EXPECT_TRUE(Shows("1156815"));
    ExpectPlacesRun(1, 4);
    EXPECT_TRUE(WarningContainer::IsNewGameOnOffer());
}

TEST_F(BetweenRounds, LeavingAtOnceDoesNotSkipTheCongratulation) {
    Store({{"PLAYER_RANK", 2}, {"PLAYER_REAL_RANK", 1498}, {"PLAYER_STAGE", 4}});
    Enter(true);
    ASSERT_TRUE(Tap("Next"));
    // "Next" was tapped at once, yet the congratulation must still come up, and within a second.
    ASSERT_TRUE(Tap("KeepPlaying", 1s));
    EXPECT_TRUE(ArriveAt("Level_1_Hospital"));
}

TEST_F(BetweenRounds, TheLevelCardHasASlotForEveryRewardOfEverySession) {
    Enter(false);
    // The loop runs one past the last lock item on purpose, to cover a player who has been through
    // them all.
    for (int session = 0; session <= Count(game().lockItems); ++session) {
        Store({{"BAR_SESSION", session}, {"MISTERY_COUNTER", 4}});
        EXPECT_NO_THROW(hub().leaderBoardLevelPreviwer->SetUnlockedItems()) << session;
    }
}

TEST_F(BetweenRounds, TheRatingComesAtItsRoundsUntilThePlayerHasRated) {
    struct Case {
        int round, rated;
        bool due;
    };
    for (const Case& each : {Case{2, 0, true}, Case{3, 0, false}, Case{32, 0, true}, Case{32, 1, false}}) {
        Store({{"ROUND", each.round}, {"RATE_STATE", each.rated}, {"PLAYER_STAGE", 24}, {"BAR_SESSION", 0}});
        Enter(false);
        ASSERT_TRUE(Tap("Next"));
        // Tap gives up after two seconds and returns false, so one line covers both the rounds
        // where the panel is due and those where it must stay away.
        ASSERT_EQ(Tap("Star3", 2s), each.due) << each.round;
        if (each.due) {
            // There is no store page to go to: the stars light, and that is the rating.
            EXPECT_EQ(LitStars(), (std::vector{true, true, true, false, false}));
            // The rating is stored after the thanks have shown for a moment, not at the tap
            // itself.
            Advance(0.9s);
            ExpectStored({{"RATE_STATE", 1}});
            EXPECT_EQ(Application::Get().LastOpenedUrl(), "");
        }
        ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    }
}

// "Later" out of habit, or a second thought on the stars, must not undo a rating while its thanks show.
TEST_F(BetweenRounds, AStarTakesNoOtherTapWhileItsThanksShow) {
    Store({{"ROUND", 2}, {"PLAYER_STAGE", 24}, {"BAR_SESSION", 0}});
    Enter(false);
    ASSERT_TRUE(Tap("Next"));
    AwaitButton("Later");
    // Both points are noted while the buttons can still be tapped, so that the taps below land
    // there whatever state the buttons are in. AwaitButton has made sure that the panel is up
    // before the results are dereferenced.
    const Vec2 later = *Ui::Get().TapPoint("Later");
    const Vec2 fifthStar = *Ui::Get().TapPoint("Star5");

    ASSERT_TRUE(Tap("Star3"));
    TapAt(later);
    TapAt(fifthStar);
    Input::Get().PressKey(Key::Back);
    Step();
    EXPECT_EQ(LitStars(), (std::vector{true, true, true, false, false}));
    // The rating is still pending here; a tap that got through could cancel or change it.
    EXPECT_FALSE(prefs().HasKey("RATE_STATE"));

    Advance(0.8s);
    ExpectStored({{"RATE_STATE", 1}});
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
}

/// A phone that has the game from a store, as no build of it does yet.
struct StorePhone final : Device {
    // Keeps the address instead of opening it, so that the test can read where a star would have
    // led.
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    bool HasStore() const override { return true; }
    void Rumble(float /*strength*/, float /*seconds*/) override {}

    std::vector<std::string> opened;
};

TEST_F(BetweenRounds, WithAStoreAStarOpensItsPageAndComingBackFromThereIsTheRating) {
    static StorePhone phone;  // It outlives the engine.
    // The fixture has already booted on the ordinary device, so the engine is started anew, and
    // the save is filled and the game booted again.
    Restart({.platform = {.device = &phone}});
    Store({{"ROUND", 2}, {"PLAYER_STAGE", 24}, {"BAR_SESSION", 0}});
    BootWithEmptyMaps();
    Enter(false);
    ASSERT_TRUE(Tap("Next"));
    ASSERT_TRUE(Tap("Star3", 2s));
    EXPECT_EQ(phone.opened, std::vector<std::string>{"market://details?id=games.dustup.brawler"});
    // Time alone must not count as a rating: the panel waits and can still be put off.
    Advance(2s);
    EXPECT_TRUE(CanTap("Later"));
    EXPECT_FALSE(prefs().HasKey("RATE_STATE"));

    // Pausing and resuming is what the game sees of a trip to the store and back.
    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    ExpectStored({{"RATE_STATE", 1}});
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
}

TEST_F(BetweenRounds, TheChainRunsBoxThenGoldenBoxThenNewMapThenGifts) {
    Store({{"Key", 3}});
    // The chance set to 0 is the one whose prize comes out: here the golden box gives goins. The
    // tests below pick a free level and a monster skin in the same way.
    ReachMysteryBox({}, {.goinChance = 0});
    CheckHeaderCountsTowardsTheCoins();
    ASSERT_TRUE(Tap("Open"));
    ExpectCountersAtRestMatchTheSave();
    // 300 is the round's 200 and the bar's 100; the box adds at least 250.
    EXPECT_GE(prefs().GetInt("ScoredCoins"), 300 + 250);
    ASSERT_TRUE(Tap("OK"));

    ASSERT_TRUE(Tap("OpenGolden"));
    AwaitButton("OK");
    ExpectCountersAtRestMatchTheSave();
    EXPECT_GE(prefs().GetInt("GOIN"), 200);
    ASSERT_TRUE(Tap("OK"));

    EXPECT_TRUE(Shows("F117\nUNLOCKED"));
    ASSERT_TRUE(Tap("OK"));
    // The chain ends at the gifts and not on the new map, as the player holds enough keys.
    EXPECT_TRUE(ArriveAt("GiftScene"));
}

TEST_F(BetweenRounds, AFreeLevelFillsTheBarAgainBeforeTheGoldenBox) {
    ReachMysteryBox({.freeLevelChance = 0});
    for (const char* button : {"Open", "OK"}) ASSERT_TRUE(Tap(button));
    AwaitButton("OpenGolden");
    // The win takes the session from 2 to 3 and the free level to 4, the session at which the
    // missions open, hence the notification. The coins are 200 for the round and 100 for each of
    // the two fills.
    ExpectStored({{"BAR_SESSION", 4}, {"ScoredCoins", 400}, {"MISSION_NOTIFICATION", 1}});

    // The golden box needs its video; without a reward it stays shut, and "Next" leads past it to
    // the new map.
    Platform::Get().videos.outcome = VideoOutcome::None;
    for (const char* button : {"OpenGolden", "Next", "OK"}) ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(ArriveAt("Level_11_F117"));
}

TEST_F(BetweenRounds, ABoxGivesTheFirstMissingItemAndElseCoins) {
    // Marks the items from 10 to 18 as owned except 14, so the first missing one is known in
    // advance.
    for (int id = 10; id <= 18; ++id) Store({{fmt::format("GiftItem{}", id), id != 14}});
    ReachMysteryBox({.monsterSkinChance = 0}, {.monsterSkinChance = 0});
    for (const char* button : {"Open", "OK"}) ASSERT_TRUE(Tap(button));
    ExpectStored({{"GiftItem14", 1}, {"ShopItem14", 1}, {"ScoredCoins", 300}});

    for (const char* button : {"OpenGolden", "OK"}) ASSERT_TRUE(Tap(button));
    // Item 14 came from the first box, so nothing is missing any more and the golden box pays 350
    // coins: 300 + 350.
    ExpectStored({{"ScoredCoins", 650}});
}

TEST_F(BetweenRounds, EachSessionListsItsRewards) {
    Enter(false);
    const std::pair<int, std::string> cases[] = {
        {0, "coin_id 100, stage_id 0, footballSkin_id 2, "},
        {8, "coin_id 100, goin_id 150, mistery_id 0, stage_id 0, weapon_id 12, "},
        {9, "coin_id 200, mistery_id 0, peopleSkin_id 3, "},
        {58, "coin_id 600, mistery_id 0, "},
        {59, "coin_id 700, mistery_id 0, "},
        {107, "coin_id 700, mistery_id 0, "},
    };
    // The rewards are joined into one string, so their order is checked along with their amounts.
    // Sessions 59 and 107 list the same: by then the coins no longer grow.
    for (const auto& [session, expected] : cases) {
        Store({{"BAR_SESSION", session}, {"MISTERY_COUNTER", 4}});
        std::string listed;
        for (const auto& reward : FindInScene<GrantManager>()->GetUnlockableItems())
            listed += fmt::format("{} {}, ", reward.ID, reward.amount);
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(BetweenRounds, TheResultPanelCountsItsCoinsAwayAndAlwaysLeadsOn) {
    struct Case {
        int keys;
        std::vector<const char*> taps;
        const char* scene;
    };
    for (const Case& each : {Case{0, {"Next"}, "Level_1_Hospital"}, Case{1, {"Home"}, "Level_1_Hospital"},
                             Case{2, {"TripleCoins", "Next"}, "Level_1_Hospital"},
                             Case{4, {"TripleCoins", "Next"}, "GiftScene"}}) {
        // The coins go back to 0 for each case, so that the sum below is that of a single round.
        Store({{"Key", each.keys}, {"ScoredCoins", 0}});
        Enter(true, GameData::kResultPanel);
        for (const char* button : each.taps) ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(ArriveAt(each.scene));
        // The cases with two taps are those that took the triple coins, 200 + 600; the others keep
        // the plain 200. The bar's coins are not part of this panel.
        ExpectStored({{"ScoredCoins", each.taps.size() == 2 ? 800 : 200}});
    }
}

TEST_F(BetweenRounds, ASaveThatNeverStoredAStateOpensOnTheResultPanel) {
    // Enter would store a state, so this test loads the scene itself and first makes sure that
    // none is there.
    ASSERT_FALSE(prefs().HasKey("STATE"));
    LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    ASSERT_TRUE(Tap("Home", 5s));
    EXPECT_TRUE(ArriveAt("Level_1_Hospital"));
}

TEST_F(BetweenRounds, TheHomeBoardShowsThePlayersNeighboursAndLeadsBack) {
    // The place is 1500 less the real rank, but at least 1: 1498 gives 2, and 2000 still gives 1.
    // The list starts four places higher, again at 1 or below, and ends three lower. The win
    // passed to Enter does not move the player on this board.
    for (const auto& [realRank, topPlace, place] : {std::tuple{0, 1496, 1500}, {1498, 1, 2}, {2000, 1, 1}}) {
        Store({{"PLAYER_REAL_RANK", realRank}});
        Enter(true, GameData::kHomeBoard);
        ExpectPlacesRun(topPlace, place + 3);
        Input::Get().PressKey(Key::Back);
        ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    }
}

TEST_F(BetweenRounds, TheHomeBoardCanClimbForShow) {
    Store({{"PLAYER_REAL_RANK", 100}, {"TOTAL_SCORE", 123456789}, {"Key", 2}});
    Enter(true, GameData::kHomeBoard);
    auto& board = *FindInScene<HomeLeaderboard>();
    board.SetTheme();
    EXPECT_EQ(board.totalKeyText->String(), "2 / 3");

    // Runs the climb by hand. Afterwards the rows stand around 1500 - 100 = 1400, and the stored
    // rank is unchanged, so the climb is for show.
    board.PlayerPlacement();
    Advance(6s);
    ExpectPlacesRun(1396, 1403);
    EXPECT_TRUE(Shows("123456789"));
    ExpectStored({{"PLAYER_REAL_RANK", 100}});
}

TEST(ScoreData, FollowsItsAnchorsAndSlowsTheClimb) {
    // Positions outside the table are held to its ends: -1 scores 0, and 5000 gets the highest
    // score there is.
    for (const auto& [position, score] :
         {std::pair{-1, 0}, {1, 3}, {2, 5}, {3, 8}, {15, 40}, {500, 1350}, {1498, 891397}, {5000, 1156814}}) {
        EXPECT_EQ(ScoreData::ScoreAt(position), score);
    }
    // The pairs 23 and 24, and 135 and 136, sit on either side of a step, where an error of one
    // win would show. Even after 900 wins a victory is still worth one place.
    for (const auto& [wins, places] :
         {std::pair{0, 15}, {23, 15}, {24, 14}, {135, 6}, {136, 5}, {199, 2}, {900, 1}}) {
        EXPECT_EQ(ScoreData::PlacesPerWin(wins), places);
    }
}

}  // namespace
}  // namespace dustup
