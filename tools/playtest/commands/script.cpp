#include "playtest/commands/script.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/parse.h"
#include "engine/platform/platform.h"
#include "playtest/fight.h"
#include "playtest/game_driver.h"
#include "playtest/game_state.h"

namespace dustup {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWaitSeconds = 1e7;

// What an error quotes of a line, and the whole error, in bytes.
constexpr size_t kLongestQuote = 80;
constexpr size_t kLongestError = 300;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct CodePoint {
    char32_t value;
    size_t bytes;
};

/// The character that `text` begins with, if that is a well-formed UTF-8 sequence of two bytes or more.
std::optional<CodePoint> LeadingCharacter(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t bytes = 0;
    char32_t least = 0;  // A smaller value is an overlong sequence, as a disguised control character is.
    if ((byte(0) & 0xe0U) == 0xc0U) {
        bytes = 2, least = 0x80;
    } else if ((byte(0) & 0xf0U) == 0xe0U) {
        bytes = 3, least = 0x800;
    } else if ((byte(0) & 0xf8U) == 0xf0U) {
        bytes = 4, least = 0x10000;
    }
    if (bytes == 0 || text.size() < bytes) return std::nullopt;

    char32_t value = byte(0) & (0x7fU >> bytes);
    for (size_t i = 1; i < bytes; ++i) {
        if ((byte(i) & 0xc0U) != 0x80U) return std::nullopt;
        value = (value << 6U) | (byte(i) & 0x3fU);
    }
    const bool isSurrogate = value >= 0xd800 && value < 0xe000;
    if (value < least || value > 0x10ffff || isSurrogate) return std::nullopt;
    return CodePoint{value, bytes};
}

/// `text` made safe to print on a terminal, which a script line need not be: control characters and bytes
/// that are not UTF-8 are written as escapes, so that none can move the cursor or clear the screen, and all
/// beyond the first `most` bytes is left out.
std::string Printable(std::string_view text, size_t most) {
    constexpr unsigned char kDelete = 0x7f;
    constexpr char32_t kLastControl = 0x9f;  // U+0080 to here are controls too.

    std::string shown;
    size_t at = 0;
    while (at < text.size() && shown.size() < most) {
        const std::string_view rest = text.substr(at);
        const char c = rest.front();
        if (const std::optional<CodePoint> character = LeadingCharacter(rest)) {
            if (character->value > kLastControl) {
                shown += rest.substr(0, character->bytes);
            } else {
                shown += fmt::format("\\u{:04x}", static_cast<unsigned>(character->value));
            }
            at += character->bytes;
            continue;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= kDelete) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            shown += c;
        }
        ++at;
    }
    if (at < text.size()) shown += fmt::format("... ({} bytes in all)", text.size());
    return shown;
}

/// The part of a line that has not been read yet. A read that does not fit throws `Malformed`.
class Words {
public:
    struct Malformed {};

    explicit Words(std::string_view line) : rest(Trim(line)) {}

    std::string_view Next() {
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    /// All that is left, blanks included.
    std::string_view Text() const {
        Expect(!rest.empty());
        return rest;
    }

    void End() const { Expect(rest.empty()); }

    int LastInteger() const {
        const std::optional<int> number = ParseInteger<int>(rest);
        Expect(number.has_value());
        return *number;
    }

    double NumberUpTo(double limit) {
        const std::string word(Next());
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        Expect(!word.empty() && *end == '\0' && number >= 0 && number <= limit);
        return number;
    }

    double LastNumberUpTo(double limit) {
        const double number = NumberUpTo(limit);
        End();
        return number;
    }

    Vec2 LastPoint() {
        const double x = NumberUpTo(1);
        return Screen::Get().FromTopLeftFraction(Vec2(x, LastNumberUpTo(1)));
    }

private:
    static void Expect(bool fits) {
        if (!fits) throw Malformed{};
    }

    std::string_view rest;
};

class Script {
public:
    Script(GameDriver& driver, std::ostream& out) : driver(driver), out(out) {}

    void RunLine(std::string_view line) {
        Words words(line);
        const std::string_view name = words.Next();
        if (name.empty() || name.front() == '#') return;
        const Command& command = Find(name);
        try {
            if (command.arguments.empty()) words.End();
            command.run(words);
        } catch (Words::Malformed) {
            const std::string_view expected = command.arguments.empty() ? "nothing" : command.arguments;
            throw std::runtime_error(fmt::format("'{}' is malformed: {} takes {}",
                                                 Printable(Trim(line), kLongestQuote), name, expected));
        }
    }

private:
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::function<void(Words&)> run;
    };

    const Command& Find(std::string_view name) const {
        for (const Command& command : commands) {
            if (command.name == name) return command;
        }
        throw std::runtime_error(fmt::format("there is no command '{}'", Printable(name, kLongestQuote)));
    }

    /// Input takes a frame to reach the game.
    std::function<void(Words&)> Feeding(std::function<void(Words&)> feed) {
        return [this, feed = std::move(feed)](Words& words) {
            feed(words);
            driver.Step();
        };
    }

    static constexpr std::string_view kPoint = "X and Y, each from 0 to 1";

    GameDriver& driver;
    std::ostream& out;
    const std::vector<Command> commands = {
        {"wait", "SECONDS, 0 or more",
         [&](Words& words) { driver.Wait(words.LastNumberUpTo(kLongestWaitSeconds)); }},
        {"scene", "a BUILD_INDEX", [&](Words& words) { driver.GoToScene(words.LastInteger()); }},
        {"tap", "a BUTTON_NAME", [&](Words& words) { driver.Tap(words.Text()); }},
        {"touch", kPoint, Feeding([](Words& words) { Input::Get().PressFinger(words.LastPoint()); })},
        {"move", kPoint, Feeding([](Words& words) { Input::Get().MoveFinger(words.LastPoint()); })},
        {"lift", "", Feeding([](Words&) { Input::Get().LiftFinger(); })},
        {"type", "a TEXT", Feeding([](Words& words) { Input::Get().TypeText(words.Text()); })},
        {"erase", "", Feeding([](Words&) { Input::Get().PressKey(Key::Backspace); })},
        {"back", "", Feeding([](Words&) { Input::Get().PressKey(Key::Back); })},
        {"pause", "", Feeding([](Words&) { Application::Get().SetPaused(true); })},
        {"resume", "", Feeding([](Words&) { Application::Get().SetPaused(false); })},
        {"fight", "", [&](Words&) { Fight(driver); }},
        {"shot", "a FILE", [&](Words& words) { driver.SavePicture(words.Text()); }},
        {"state", "", [&](Words&) { DescribeGameState().Print(out); }},
    };
};

}  // namespace

void RunScript(GameDriver& driver, std::istream& lines, std::ostream& out) {
    Script script(driver, out);
    std::string line;
    for (int number = 1; !Application::Get().IsQuitting() && std::getline(lines, line); ++number) {
        try {
            script.RunLine(line);
        } catch (const std::exception& error) {
            // Errors from further down may quote the line too.
            throw std::runtime_error(
                fmt::format("line {}: {}", number, Printable(error.what(), kLongestError)));
        }
    }
}

}  // namespace dustup
