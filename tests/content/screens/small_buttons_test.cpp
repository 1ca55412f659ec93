#include <functional>

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "support/hit_areas.h"
#include "support/home_test.h"

namespace dustup {
namespace {

class SmallButtonsTest;

/// A screen, and the buttons on it that are drawn smaller than a fingertip on a small phone.
struct SmallButtons {
    std::string_view screen;
    void (SmallButtonsTest::*visit)();
    std::vector<std::string_view> buttons;
    Vec2 leastOnTheSmallest{44, 44};  ///< In points, at 320 x 480.
};

void PrintTo(const SmallButtons& row, std::ostream* out) { *out << row.screen; }

class SmallButtonsTest : public HomeTest, public testing::WithParamInterface<SmallButtons> {
public:
    SmallButtonsTest() { Boot(); }

    void AtHome() {}

    void AtSettingsTray() {
        ASSERT_TRUE(Tap("Settings"));
        AwaitButton("Vibration");
        Advance(0.5s);  // The tray bounces as it opens.
    }

    void AtReviveOffer() {
        ASSERT_TRUE(Tap("Start"));
        player().FallOff();
        AwaitButton("NoThanks");
    }

    void AtResultBoard() {
        GameData& game = *GameData::instance;
        game.isWon = true;
        game.playedLevelScore = 1000;
        game.SaveEarnedCoins(200);
        game.SetUIPanelState(GameData::kResultBoard);
        prefs().SetInt("ROUND", 2);  // Leaving the board then asks for a rating.
        LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
        ASSERT_TRUE(ArriveAt("LeaderboardScene"));
        AwaitButton("NoThanks");
    }

    void AtRatingPopUp() {
        AtResultBoard();
        ASSERT_TRUE(Tap("NoThanks"));
        AwaitButton("Later");
    }

protected:
    /// Opens the row's screen, then runs `check` on a large phone and on a small one.
    void OnBothPhones(const std::function<void(glm::ivec2 size)>& check) {
        (this->*GetParam().visit)();
        if (HasFatalFailure()) return;
        for (const glm::ivec2& size : {glm::ivec2(390, 844), glm::ivec2(320, 480)}) {
            Screen::Get().Resize(size.x, size.y);
            Step();
            check(size);
        }
    }

private:
    void AwaitButton(std::string_view name) {
        ASSERT_TRUE(AdvanceUntil([&] { return CanTap(name); }, 30s)) << name;
    }
};

const SmallButtons kSmallButtons[] = {
    // The tiles stand 43.6 points apart at the smallest size.
    {"Home", &SmallButtonsTest::AtHome, {"Shop", "Skins", "Weapons", "Ranks"}, {43.5f, 44}},
    // The tray is 40 points wide at the smallest size, and its rows 36 points apart.
    {"SettingsTray", &SmallButtonsTest::AtSettingsTray, {"Settings", "Sound", "Vibration"}, {40, 36}},
    {"ReviveOffer", &SmallButtonsTest::AtReviveOffer, {"NoThanks"}},
    // Between NEXT and the screen's edge there are only 38 points at the smallest size.
    {"ResultBoard", &SmallButtonsTest::AtResultBoard, {"NoThanks"}, {44, 37.5f}},
    {"RatingPopUp", &SmallButtonsTest::AtRatingPopUp, {"Later"}},
};

std::optional<Ui::PressableButton> Find(std::string_view name) {
    for (const Ui::PressableButton& button : Ui::Get().PressableButtons()) {
        if (button.name == name) return button;
    }
    return std::nullopt;
}

TEST_P(SmallButtonsTest, AreHitOverAFingertipOnPhonesLargeAndSmall) {
    OnBothPhones([&](glm::ivec2 size) {
        const Vec2 least = size.y == 480 ? GetParam().leastOnTheSmallest : Vec2(44);
        for (const std::string_view name : GetParam().buttons) {
            const std::optional<Ui::PressableButton> button = Find(name);
            ASSERT_TRUE(button) << name;
            const Rect reach = button->area;
            EXPECT_GE(reach.Width(), least.x) << name << " at " << size.x << " x " << size.y;
            EXPECT_GE(reach.Height(), least.y) << name << " at " << size.x << " x " << size.y;

            // The corners of the reach, well outside what is drawn, are the button's as a finger finds it.
            for (const Vec2& corner : {Vec2(0), Vec2(1), Vec2(0, 1), Vec2(1, 0)}) {
                const Control* hit = Ui::Get().ControlAt(reach.Inset(0.5f).At(corner));
                EXPECT_TRUE(hit && hit->Owner().name == name) << name << " at " << size.x << " x " << size.y;
            }
        }
    });
}

// Where something drawn above takes the finger, as the settings tray does over the end of the name pill, a
// button's area leaves that out.
TEST_P(SmallButtonsTest, GiveAreasThatOnlyTheirTapsPressUnderWhatIsDrawnAbove) {
    OnBothPhones([&](glm::ivec2 size) {
        EXPECT_THAT(HitAreaFaults(), testing::IsEmpty()) << size.x << " x " << size.y;
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallButtonsTest, testing::ValuesIn(kSmallButtons),
                         [](const testing::TestParamInfo<SmallButtons>& info) {
                             return std::string(info.param.screen);
                         });

}  // namespace
}  // namespace dustup
