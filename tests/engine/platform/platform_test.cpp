#include "engine/platform/platform.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace dustup {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class PlatformTest : public EngineTest, public Tracked {
protected:
    template <class... Args>
    void Record(Event<Args...>& event, const std::string& name) {
        event.Subscribe(this, [this, name](Args...) { heard.push_back(name); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

private:
    std::vector<std::string> heard;
};

/// A button that covers the left of the screen.
struct LeftButton final : TouchHandler {
    bool OnFingerDown(const Finger& finger) override { return finger.position.x < 100; }
    void OnFingerMove(const Finger&) override {}
    void OnFingerUp(const Finger&) override { ++releases; }
    int releases = 0;
};

TEST_F(PlatformTest, AFingerThatAWidgetTakesNeverReachesTheGame) {
    Input& input = Input::Get();
    LeftButton button;
    input.touchHandler = &button;
    Record(input.FingerDown, "down");
    Record(input.Gesture, "held");
    Record(input.FingerUp, "up");

    input.PressFinger({50, 50});
    input.MoveFinger({300, 50});
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre());

    input.PressFinger({300, 300}, 1);
    input.LiftFinger(0);
    Step(2);
    input.LiftFinger(1);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "held", "held", "up"));
    EXPECT_EQ(button.releases, 2);
    input.touchHandler = nullptr;
}

TEST_F(PlatformTest, KeysAndTextLastOneFrame) {
    Input& input = Input::Get();
    input.PressKey(Key::Back);
    input.TypeText("Zoë");
    Step();
    EXPECT_TRUE(input.KeyDown(Key::Back));
    EXPECT_EQ(input.TypedText(), "Zoë");
    Step();
    EXPECT_FALSE(input.KeyDown(Key::Back));
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(PlatformTest, APauseSavesAtOnceStopsTheGameAndDropsTheFingers) {
    const TempFolder folder;
    Restart({.platform = {.savePath = folder / "save.db"}});
    Application::Get().PauseChanged.Subscribe(this,
                                              [](bool) { Prefs::Get().SetString("note", "paused here"); });
    Record(Input::Get().FingerUp, "up");
    Input::Get().PressFinger({300, 300});
    Step();
    const double gameTime = Time::Now();
    const WallTime date = WallClock::Get().Now();

    Application::Get().SetPaused(true);
    EXPECT_THAT(ReadFile(folder / "save.db-wal"), testing::HasSubstr("paused here"));
    Advance(2s);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(WallClock::Get().Now() - date), 2s);

    Application::Get().SetPaused(false);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("up"));
}

TEST_F(PlatformTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    LocalRewardedVideos& videos = Platform::Get().videos;
    Record(videos.Rewarded, "rewarded");
    Record(videos.Closed, "closed");
    Record(videos.ShowFailed, "failed");

    const struct {
        VideoOutcome outcome;
        bool playerCloses;
        std::vector<std::string> heard;
    } cases[] = {
        {VideoOutcome::Reward, false, {"rewarded", "closed"}},
        {VideoOutcome::Reward, true, {"closed"}},
        {VideoOutcome::Close, false, {"closed"}},
        {VideoOutcome::Fail, false, {"failed"}},
        {VideoOutcome::None, false, {"failed"}},
    };
    for (const auto& each : cases) {
        videos.outcome = each.outcome;
        EXPECT_EQ(videos.IsAvailable(), each.outcome != VideoOutcome::None);
        videos.Show();
        EXPECT_THAT(TakeHeard(), ElementsAre());
        Advance(2.9s);
        if (each.playerCloses) videos.CloseCard();
        Advance(1s);
        EXPECT_THAT(TakeHeard(), ElementsAreArray(each.heard));
    }
}

TEST_F(PlatformTest, TheGameStandsStillBehindAVideo) {
    RewardedVideos::Get().Show();
    Advance(2s);
    EXPECT_EQ(Time::Now(Timebase::Real), 0);
    EXPECT_NEAR(Platform::Get().videos.SecondsLeft(), 1, 0.05f);
}

TEST_F(PlatformTest, ANotificationIsScheduledThenDeliveredThenGone) {
    NotificationCenter& center = NotificationCenter::Get();
    center.RegisterChannel({.id = "daily"});
    center.Send({.fireTime = WallClock::Get().Now() + 1h}, "daily", 7);
    EXPECT_EQ(center.Status(7), NotificationStatus::Scheduled);
    WallClock::Get().Advance(61min);
    EXPECT_EQ(center.Status(7), NotificationStatus::Delivered);
    center.CancelAll();
    EXPECT_EQ(center.Status(7), NotificationStatus::Unknown);
}

}  // namespace
}  // namespace dustup
