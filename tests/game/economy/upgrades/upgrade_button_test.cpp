/*
 * Reads the offers on the power and income buttons and checks how stage, purse and videos decide
 * them. Set writes the three saved numbers and refreshes both buttons, Buy taps and waits, and
 * Offers puts both into one string. In the cases here a price is the stage times 700 for power and
 * times 500 for income, and whether a video is offered instead depends on both buttons.
 */
#include "game/economy/upgrades/upgrade_button.h"

#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "support/home_test.h"

namespace dustup {
namespace {

class Upgrades : public HomeTest {
protected:
    static UpgradeButton& power() { return *FindInScene<HitPowerUpgradeButtonV2>(); }
    static UpgradeButton& income() { return *FindInScene<IncomeUpgradeButtonV2>(); }

    /// What the player sees on it: a price, "FREE" or "Max", in brackets if it cannot be pressed.
    static std::string Offer(const UpgradeButton& button) {
        std::string shown;
        button.Owner().ForEachInChildren<Text>([&](const Text& text) { shown += text.String(); });
        return CanTap(button.Owner().name) ? shown : "(" + shown + ")";
    }
    static std::string Offers() { return Offer(power()) + " " + Offer(income()); }

    static void Set(int coins, int powerStage, int incomeStage) {
        prefs().SetInt("ScoredCoins", coins);
        prefs().SetInt("HITPOWER_STAGE", powerStage);
        prefs().SetInt("INCOME_STAGE", incomeStage);
        // Both are refreshed after the last value is written, since an offer depends on the twin's
        // stage too.
        power().Upgrade();
        income().Upgrade();
    }

    void Buy(std::string_view button) {
        ASSERT_TRUE(Tap(button, 0.1s));
        Advance(4s);
    }
};

TEST_F(Upgrades, EachOffersWhatThePurseAndItsTwinAllow) {
    struct Case {
        int coins, power, income;
        std::string offers;
    };
    // 700 coins just cover a price of 700, and 699 do not. Level at stage 2 with too few coins,
    // income is the free one; at 5 and 8 it is power, which lags behind.
    const Case cases[] = {{700, 1, 1, "700 500"},       {699, 1, 1, "(700) 500"}, {0, 1, 1, "(700) (500)"},
                          {300, 2, 2, "(1400) FREE"},   {0, 5, 8, "FREE (4000)"}, {0, 13, 14, "FREE (Max)"},
                          {99999, 14, 13, "(Max) 6500"}};
    Boot();
    for (const Case& each : cases) {
        Set(each.coins, each.power, each.income);
        EXPECT_EQ(Offers(), each.offers);
    }
}

TEST_F(Upgrades, TwoForCoinsThenOneVideoForThePairUntilTheNextRound) {
    Boot();
    Set(20000, 1, 1);
    for (const char* button : {"UpgradePower", "UpgradePower", "UpgradeIncome", "UpgradeIncome"}) Buy(button);
    // Stages 1 and 2 cost 700 + 1400 for power and 500 + 1000 for income: 20000 - 3600 = 16400.
    EXPECT_TRUE(Shows("16400"));
    EXPECT_EQ(Offers(), "FREE FREE");

    Buy("UpgradeIncome");
    // The purse would cover 2100, but power is barred once its twin has had the video. Income is
    // now at stage 4, so it asks 4 x 500 = 2000.
    EXPECT_EQ(Offers(), "(2100) 2000");
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 16400);

    StartQuietRound();
    GameEvents::Instance().PlayerLose();
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    LevelLoader::instance->ManualLevelLoad(1);
    Step(2);
    EXPECT_EQ(Offers(), "2100 2000");
}

TEST_F(Upgrades, ADoubleTapBuysOnce) {
    Boot();
    Set(20000, 1, 1);
    Tap("UpgradePower");
    Advance(0.15s);
    Tap("UpgradePower");
    // The 19300 coins left would cover the next price of 1400, so a second purchase would show
    // here as 3.
    EXPECT_EQ(prefs().GetInt("HITPOWER_STAGE"), 2);
}

TEST_F(Upgrades, AVideoThatDoesNotPayGivesTheButtonBack) {
    Boot();
    for (const VideoOutcome outcome : {VideoOutcome::Close, VideoOutcome::Fail, VideoOutcome::None}) {
        SetVideos(outcome);
        Set(0, 2, 4);
        Buy("UpgradePower");
        EXPECT_EQ(Offers(), "FREE (2000)");
        Set(0, 2, 2);
        Buy("UpgradeIncome");
        EXPECT_EQ(Offers(), "(1400) FREE");
    }

    SetVideos(VideoOutcome::Reward);
    Set(0, 2, 4);
    Buy("UpgradePower");
    EXPECT_EQ(Offers(), "(2100) (2000)");
}

}  // namespace
}  // namespace dustup
