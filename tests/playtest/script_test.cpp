#include "playtest/commands/script.h"

#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/lists.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "playtest/game_driver.h"
#include "playtest/json.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using testing::HasSubstr;

class ScriptTest : public GameTest {
protected:
    ScriptTest() { BootWithEmptyMaps(); }

    std::string Play(const std::string& lines) {
        GameDriver driver(*engine);
        std::istringstream in(lines);
        std::ostringstream out;
        RunScript(driver, in, out);
        return out.str();
    }
};

TEST_F(ScriptTest, ALineThatCannotBeCarriedOutSaysWhy) {
    const std::pair<std::string, const char*> cases[] = {
        {"wait", "wait takes SECONDS"},
        {"wait -1", "wait takes SECONDS"},
        {"wait nan", "wait takes SECONDS"},
        {"wait 1s", "wait takes SECONDS"},
        {"wait 3601", "wait takes SECONDS, from 0 to 3600"},
        {std::string(100'000, '\0'), "line 1: the line is longer than 65536 bytes"},
        {"touch 0.5", "touch takes X and Y"},
        {"touch 270 480", "touch takes X and Y"},
        {"move 0.5 0.5 0.5", "move takes X and Y"},
        {"lift now", "lift takes nothing"},
        {"scene 1.5", "scene takes a BUILD_INDEX"},
        {"scene 99", "there is no scene 99"},
        {"tap Big Red", "no button named 'Big Red'"},
        {"fight", "there is no round to play"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Play(each.first); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(each.second)));
    }
}

// A line may hold anything, and the error that quotes it goes to a terminal.
TEST_F(ScriptTest, AnErrorQuotesItsLineEscapedAndCutShort) {
    const std::string huge(20'000, 'x');
    const std::pair<std::string, const char*> cases[] = {
        {"wait \x1b[2J\x1b[H", R"('wait \x1b[2J\x1b[H' is malformed)"},
        {"\x1b]0;gone\x07 now", R"(no command '\x1b]0;gone\x07')"},
        {"wait \xc2\x9b"
         "2J \xe0\x80\x9b"
         "2J \xff",
         R"('wait \u009b2J \xe0\x80\x9b2J \xff')"},
        {"tap Caf\xc3\xa9\r", "no button named 'Caf\xc3\xa9'"},
        {"wait \\x1b[2J", R"('wait \\x1b[2J' is malformed)"},
        {"wait \xef\xbb\xbf"
         "1 \xe2\x80\xae"
         "2J \xe2\x80\x8b",
         R"('wait \ufeff1 \u202e2J \u200b' is malformed)"},
        {"tap A\\x1b\xe2\x81\xa6", R"(no button named 'A\\x1b\u2066')"},
        // Every format character, at the ends of Unicode's ranges too, and the two separators. Visible
        // characters beside them, past U+FFFF too, are left as they are.
        {"tap A\u00adB\u2028C\u2029D", R"(no button named 'A\u00adB\u2028C\u2029D')"},
        {"tap \U000E0001\U000E0020\U000E007Fflag", R"(no button named '\U000e0001\U000e0020\U000e007fflag')"},
        {"tap a\u200b|\u200f|\u2060|\u2064|\u206f|\ufeff|b",
         R"(no button named 'a\u200b|\u200f|\u2060|\u2064|\u206f|\ufeff|b')"},
        {"tap \ufff9\ufffb\U000110BD\u0600\U0001343F|\U0001F600\u2070\u00ae",
         R"(no button named '\ufff9\ufffb\U000110bd\u0600\U0001343f|)"
         "\U0001F600\u2070\u00ae'"},
        {"wait " + huge, "(20005 bytes in all)' is malformed: wait takes SECONDS"},
        {"tap \x1b[2J" + huge, "no button named '\\x1b[2Jxxx"},
    };
    for (const auto& [line, quote] : cases) {
        std::string error;
        try {
            Play(line);
        } catch (const std::exception& thrown) {
            error = thrown.what();
        }
        if (error.size() > 400) {
            ADD_FAILURE() << "an error of " << error.size() << " bytes";
            continue;
        }
        EXPECT_THAT(error, HasSubstr(quote));
        EXPECT_FALSE(AnyOf(error, [](unsigned char c) { return c < ' ' || c == 0x7f; })) << error;
        EXPECT_EQ(error.find("\xc2\x9b"), std::string::npos) << error;
    }
}

TEST_F(ScriptTest, AByteOrderMarkIsSkippedOnlyAtTheStartOfTheScript) {
    EXPECT_THAT(Play("\ufeffstate"), HasSubstr(R"("scene": "Level_1_Hospital")"));
    EXPECT_THAT(
        [&] { Play("state\n\ufeffstate"); },
        testing::ThrowsMessage<std::exception>(HasSubstr(R"(line 2: there is no command '\ufeffstate')")));
}

TEST_F(ScriptTest, TouchesAreFractionsFromTheTopLeft) {
    Play("touch 0.5 0.5\nmove 1 0.25");
    ASSERT_EQ(Input::Get().Fingers().size(), 1u);
    EXPECT_EQ(Input::Get().Fingers()[0].position, Vec2(1, 0.75f) * Screen::Get().Size());
}

TEST_F(ScriptTest, SceneArrivesBeforeTheNextLine) {
    EXPECT_THAT(Play("scene 3\nstate"), HasSubstr(R"("scene": "Level_7_Train")"));
    EXPECT_TRUE(IsWipeOpen());
    EXPECT_THAT(Play("scene 0\nstate"), HasSubstr(R"("scene": "Level_1_Hospital")"));
}

TEST_F(ScriptTest, StateSaysWhereAFingerMeetsEachButtonInPointsFromTheTopLeft) {
    Screen::Get().pixelsPerPoint = 2;
    const std::string state = Play("scene 29\nwait 1\nstate");
    const std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
    ASSERT_GT(buttons.size(), 2u);

    const std::regex hit(
        R"re(\{"name": "([^"]*)", "area": \[([-.0-9]+), ([-.0-9]+), ([-.0-9]+), ([-.0-9]+)\]\})re");
    auto found = std::sregex_iterator(state.begin(), state.end(), hit);
    for (const Ui::PressableButton& button : buttons) {
        ASSERT_NE(found, std::sregex_iterator()) << "no area for " << button.name;
        const std::smatch area = *found;
        ++found;
        EXPECT_EQ(area[1], button.name);
        const Rect& reach = button.reach;
        const float expected[] = {reach.min.x / 2, (Screen::Get().Size().y - reach.max.y) / 2,
                                  reach.Width() / 2, reach.Height() / 2};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::stof(area[i + 2]), expected[i], 0.001f) << button.name;
    }
    EXPECT_EQ(found, std::sregex_iterator());
}

TEST(JsonObject, EscapesTextAndRefusesNumbersThatAreNotFinite) {
    std::ostringstream out;
    JsonObject()
        .Add("texts", std::vector<std::string>{"a\"b\\\n\té"})
        .Add("at", Vec3{0.1f, -1e-9f, 2})
        .Print(out);
    EXPECT_EQ(out.str(), R"({"texts": ["a\"b\\\n\u0009é"], "at": [0.1, 0, 2]})"
                         "\n");
    EXPECT_ANY_THROW(JsonObject().Add("speed", kInfinity));
}

}  // namespace
}  // namespace dustup
