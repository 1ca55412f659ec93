#include "playtest/commands/script.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/parse.h"
#include "engine/platform/platform.h"
#include "engine/ui/utf8.h"
#include "playtest/fight.h"
#include "playtest/game_driver.h"
#include "playtest/game_state.h"

namespace dustup {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
/// An hour of game time: a longer wait is a slip of the finger, and would take hours to carry out.
constexpr double kLongestWaitSeconds = 3600;
/// Far more than any command needs. A file with no line breaks, such as a device that never ends, stops here.
constexpr size_t kLongestLine = 64 << 10;

// What an error quotes of a line, and the whole error, in bytes.
constexpr size_t kLongestQuote = 80;
constexpr size_t kLongestError = 300;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The characters of Unicode's format category (Cf), as Unicode 15.0 lists them, in order: the soft hyphen,
/// the byte-order mark, the marks and overrides of writing direction, the joiners and spaces of no width, the
/// tags and the like. They show nothing, or not where they stand, but change how the text around them reads.
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
    {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

/// A format character, or the separator of lines or of paragraphs, which a terminal may show as a break.
bool IsInvisible(char32_t character) {
    if (character == 0x2028 || character == 0x2029) return true;
    const auto* after =
        std::upper_bound(std::begin(kFormatCharacters), std::end(kFormatCharacters), character,
                         [](char32_t each, const auto& range) { return each < range.first; });
    return after != std::begin(kFormatCharacters) && character <= std::prev(after)->second;
}

/// `text` made safe to print on a terminal, which a script line need not be: control characters and invisible
/// ones are written as `\uXXXX`, or `\U00XXXXXX` past U+FFFF, and bytes that are not UTF-8 as `\xXX`, so that
/// none can move the cursor, clear the screen, break the line or turn the text round, and all beyond the
/// first `most` bytes is left out. A backslash is doubled, so that no text reads as an escape.
std::string Printable(std::string_view text, size_t most) {
    std::string shown;
    std::string_view rest = text;
    while (!rest.empty() && shown.size() < most) {
        const std::string_view before = rest;
        const char32_t character = TakeCharacter(rest);
        const std::string_view bytes = before.substr(0, before.size() - rest.size());
        const bool isControl = character < ' ' || (character >= 0x7f && character < 0xa0);
        if (character == '\\') {
            shown += "\\\\";
        } else if (character == kInvalidCharacter || (isControl && bytes.size() == 1)) {
            for (const char byte : bytes) shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else if (isControl || IsInvisible(character)) {
            const auto number = static_cast<unsigned>(character);
            shown += number > 0xffff ? fmt::format("\\U{:08x}", number) : fmt::format("\\u{:04x}", number);
        } else {
            shown += bytes;
        }
    }
    if (!rest.empty()) shown += fmt::format("... ({} bytes in all)", text.size());
    return shown;
}

/// A line that the script refuses by itself. Its text quotes the line already made printable.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
            throw Refusal(fmt::format("'{}' is malformed: {} takes {}", Printable(Trim(line), kLongestQuote),
                                      name, expected));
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
        throw Refusal(fmt::format("there is no command '{}'", Printable(name, kLongestQuote)));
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
        {"wait", "SECONDS, from 0 to 3600",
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

/// False once the lines have ended. Throws for a line longer than `kLongestLine`.
bool ReadLine(std::istream& lines, std::string& line) {
    line.clear();
    for (int byte = lines.get(); byte != std::istream::traits_type::eof(); byte = lines.get()) {
        if (byte == '\n') return true;
        if (line.size() == kLongestLine) {
            throw Refusal(
                fmt::format("the line is longer than {} bytes, and a line holds one command", kLongestLine));
        }
        line += static_cast<char>(byte);
    }
    return !line.empty();
}

}  // namespace

void RunScript(GameDriver& driver, std::istream& lines, std::ostream& out) {
    Script script(driver, out);
    std::string line;
    for (int number = 1; !Application::Get().IsQuitting(); ++number) {
        try {
            if (!ReadLine(lines, line)) break;
            // Some editors begin a file of UTF-8 with this mark. Anywhere else it is part of the line.
            if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
            script.RunLine(line);
        } catch (const Refusal& refusal) {
            throw std::runtime_error(fmt::format("line {}: {}", number, refusal.what()));
        } catch (const std::exception& error) {
            // Errors from further down may quote the line too, as it stands.
            throw std::runtime_error(
                fmt::format("line {}: {}", number, Printable(error.what(), kLongestError)));
        }
    }
}

}  // namespace dustup
