/*
 * Feeds script text to the playtest commands and checks the printed state, the effect on the
 * running game and the errors thrown. Each test hands its lines to one helper, which runs them
 * through a new driver on the fixture's engine. Most tests use empty maps for speed, while the one
 * about button areas needs the real home screen. The last test checks the JSON writer alone, with
 * no game.
 */
#include "playtest/commands/script.h"

#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/lists.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"
#include "playtest/game_driver.h"
#include "playtest/json.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using testing::HasSubstr;

class ScriptPlayer : public GameTest {
protected:
    // The engine outlives the call, so a later script goes on from where the earlier one left the
    // game. An exception from the script passes through to the test, and the output up to then is
    // lost.
    std::string Play(const std::string& lines) {
        GameDriver driver(*engine);
        std::istringstream in(lines);
        std::ostringstream out;
        RunScript(driver, in, out);
        return out.str();
    }
};

class ScriptTest : public ScriptPlayer {
protected:
    ScriptTest() { BootWithEmptyMaps(); }
};

/// With the first map built, and so its home overlay.
class ScriptAtHomeTest : public ScriptPlayer {
protected:
    ScriptAtHomeTest() { Boot(); }
};

TEST_F(ScriptTest, ALineThatCannotBeCarriedOutSaysWhy) {
    // The cases cover missing, surplus and malformed arguments, and values just out of range: 3601
    // is one second over the limit, and 270 and 480 are no fractions of a screen. The long line is
    // made of zero bytes, which a std::string can hold. The last case relies on the empty maps,
    // which have no round.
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
    // With "wait " in front the line is 20005 bytes long, the size that the shortened quote must
    // give.
    const std::string huge(20'000, 'x');
    // A control or format character is quoted as an escape, and a byte that is not valid UTF-8 as
    // \x and its value. \xe0\x80\x9b is an overlong form, so its bytes are escaped one by one. A
    // backslash in the line is doubled, which tells a typed \x1b from the real byte. Some literals
    // are split because a hex escape would take in the digits that follow.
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
        // Stays empty if nothing is thrown, and then the check for the quote fails.
        std::string error;
        try {
            Play(line);
        } catch (const std::exception& thrown) {
            error = thrown.what();
        }
        // The checks below would print the whole error on failure, so one that was not cut short
        // is reported by its size alone.
        if (error.size() > 400) {
            ADD_FAILURE() << "an error of " << error.size() << " bytes";
            continue;
        }
        EXPECT_THAT(error, HasSubstr(quote));
        // The parameter is unsigned because the bytes of é, negative in a signed char, would
        // otherwise count as less than a space.
        EXPECT_FALSE(AnyOf(error, [](unsigned char c) { return c < ' ' || c == 0x7f; })) << error;
        // U+009B is a control character whose two UTF-8 bytes are both above 0x7f, so the check by
        // bytes cannot see it.
        EXPECT_EQ(error.find("\xc2\x9b"), std::string::npos) << error;
    }
}

TEST_F(ScriptTest, AByteOrderMarkIsSkippedOnlyAtTheStartOfTheScript) {
    EXPECT_THAT(Play("\ufeffstate"), HasSubstr(R"("scene": "Level_1_Hospital")"));
    // On the second line the mark belongs to the command's name, so the command is unknown and the
    // mark shows up escaped in the error.
    EXPECT_THAT(
        [&] { Play("state\n\ufeffstate"); },
        testing::ThrowsMessage<std::exception>(HasSubstr(R"(line 2: there is no command '\ufeffstate')")));
}

TEST_F(ScriptTest, TouchesAreFractionsFromTheTopLeft) {
    Play("touch 0.5 0.5\nmove 1 0.25");
    ASSERT_EQ(Input::Get().Fingers().size(), 1u);
    // Input counts from the bottom, so 0.25 from the top is 0.75 here. There is still one finger,
    // since a move shifts the one that is down.
    EXPECT_EQ(Input::Get().Fingers()[0].position, Vec2(1, 0.75f) * Screen::Get().Size());
}

TEST_F(ScriptTest, SceneArrivesBeforeTheNextLine) {
    // No wait stands between the two lines, so the scene command itself has to run the frames
    // until the new scene is there.
    EXPECT_THAT(Play("scene 3\nstate"), HasSubstr(R"("scene": "Level_7_Train")"));
    EXPECT_TRUE(IsWipeOpen());
    // Scene 0 leads on to the first map, and the next line must already find that map active.
    EXPECT_THAT(Play("scene 0\nstate"), HasSubstr(R"("scene": "Level_1_Hospital")"));
}

// On a phone of 390 by 844 points, with the settings tray open over the end of the name pill. A tap just
// inside each corner of an area, and one in its middle, press its button; the areas are a fingertip across.
TEST_F(ScriptAtHomeTest, StateSaysWhereAFingerMeetsEachButtonInPointsFromTheTopLeft) {
    constexpr float kPixelsPerPoint = 2;
    constexpr float kFingertip = 44;  // Points.
    Screen::Get().pixelsPerPoint = kPixelsPerPoint;
    Screen::Get().Resize(780, 1688);
    // The waits give the screen time to settle before the tap, and the tray time to open before
    // its buttons are read.
    const std::string state = Play("wait 1\ntap Settings\nwait 1\nstate");

    // Captures the name, then left, top, width and height in points.
    const std::regex hit(
        R"re(\{"name": "([^"]*)", "area": \[([-.0-9]+), ([-.0-9]+), ([-.0-9]+), ([-.0-9]+)\]\})re");
    std::vector<std::string> names;
    for (auto found = std::sregex_iterator(state.begin(), state.end(), hit); found != std::sregex_iterator();
         ++found) {
        const std::smatch& area = *found;
        const std::string name = area[1];
        names.push_back(name);
        const Vec2 topLeft{std::stof(area[2]), std::stof(area[3])};
        const Vec2 size{std::stof(area[4]), std::stof(area[5])};
        EXPECT_GE(size.x, kFingertip) << name;
        EXPECT_GE(size.y, kFingertip) << name;
        for (const Vec2& spot : {Vec2(0), Vec2(1), Vec2(0, 1), Vec2(1, 0), Vec2(0.5f)}) {
            // Half a point inside the edges, in pixels: an area 44 wide at x 10 is probed from
            // 10.5 to 53.5 points, which is pixel 21 to 107.
            const Vec2 point = (topLeft + 0.5f + spot * (size - 1.0f)) * kPixelsPerPoint;
            // The state counts from the top and the controls from the bottom, so y is turned over.
            const Control* pressed = Ui::Get().ControlAt({point.x, Screen::Get().Size().y - point.y});
            EXPECT_TRUE(pressed && pressed->Owner().name == name)
                << name << " at " << spot.x << ", " << spot.y << " presses "
                << (pressed ? pressed->Owner().name : "nothing");
        }
    }
    // Also fails if the pattern matched nothing, in which case the loop above would have checked
    // no button.
    EXPECT_THAT(names, testing::IsSupersetOf({"EditName", "Settings", "Sound", "Vibration"}));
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
