/*
 * Follows a rewarded video from its offer to its end by writing each callback into one string, so
 * that a single comparison covers which callbacks ran, in what order and how often. A test makes
 * an offer on a screen of its own, starts the video and lets time pass before it reads the string.
 */
#include "game/menus/videos/ads_controller.h"

#include "support/home_test.h"

namespace dustup {
namespace {

class Screenful : public Component {};

class Videos : public HomeTest {
protected:
    Videos() { BootWithEmptyMaps(); }

    Component& OfferOnAScreen(RewardedType type) {
        auto& screen = ActiveScene().Add<Screenful>();
        // Just the steps that another should follow end in a space. A reward paid twice would
        // therefore read "rewardreward" and fail the comparison.
        const auto note = [this](const char* step) { return [this, step] { steps += step; }; };
        AdsController::instance->Offer(
            type, screen,
            {note("wait "), note("restore "), note("reward"), note("unpaid"), note("unavailable")});
        return screen;
    }

    std::string steps;
};

TEST_F(Videos, EveryOutcomeEndsTheRequestOnceHoweverOftenItIsAskedOrReported) {
    // One offer serves the four requests below, so it has to outlive the end of each.
    OfferOnAScreen(RewardedType::Hero);
    const std::pair<VideoOutcome, std::string> cases[] = {{VideoOutcome::Reward, "wait restore reward"},
                                                          {VideoOutcome::Close, "wait restore unpaid"},
                                                          {VideoOutcome::Fail, "wait restore unpaid"},
                                                          {VideoOutcome::None, "unavailable"}};
    for (const auto& each : cases) {
        steps.clear();
        SetVideos(each.first);
        AdsController::instance->ShowRewardedVideo(11);
        // Asking again while a video runs must add nothing. Without a video nothing is running, so
        // the second call is left out there.
        if (each.first != VideoOutcome::None) AdsController::instance->ShowRewardedVideo(11);
        Advance(4s);
        // A reward reported after the request has ended must not pay, neither a second time nor
        // after a closed or failed video.
        RewardedVideos::Get().Rewarded.Raise();
        EXPECT_EQ(steps, each.second);
    }
}

TEST_F(Videos, TheCardsCloseButtonForfeitsTheReward) {
    OfferOnAScreen(RewardedType::GiftBox);
    AdsController::instance->ShowRewardedVideo(RewardedType::GiftBox);
    ASSERT_TRUE(Tap("CloseVideo"));
    Advance(4s);
    EXPECT_EQ(steps, "wait restore unpaid");
    EXPECT_FALSE(CanTap("CloseVideo"));
}

TEST_F(Videos, ARewardLeavesAScreenThatIsGoneAloneButStillRaisesAnUpgrade) {
    Component& screen = OfferOnAScreen(RewardedType::CoinMultiplier);
    AdsController::instance->ShowRewardedVideo(RewardedType::CoinMultiplier);
    // Destroyed after the request began, so "wait" is already noted and no later callback may
    // reach the screen.
    screen.Owner().Destroy();
    Advance(4s);
    EXPECT_EQ(steps, "wait ");
    EXPECT_EQ(prefs().GetInt("INCOME_STAGE"), 2);
}

}  // namespace
}  // namespace dustup
