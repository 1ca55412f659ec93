/*
 * Reads the command line and starts the playtest that it names. Every subcommand registers options
 * that write into the fields of one Playtest object, and a callback that passes those fields to
 * the command. The callbacks run inside the parse, so a whole game is played before it returns.
 * Whatever goes wrong travels as an exception to main, which prints one line and fails.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/platform/process.h"
#include "game/core/flow/maps.h"
#include "playtest/commands/bench.h"
#include "playtest/commands/campaign.h"
#include "playtest/commands/monkey.h"
#include "playtest/commands/round.h"
#include "playtest/commands/script.h"
#include "playtest/gallery/gallery.h"
#include "playtest/headless_game.h"

namespace dustup {
namespace {

/// The last second of the year 9999.
constexpr int64_t kLatestDate = 253'402'300'799;
constexpr int kMostRounds = 100'000;
constexpr int kMostMinutes = 100'000;
constexpr int kMostPicturesASecond = 60;

/// Reads an option strictly, as a decimal number within a range.
template <class T>
CLI::Option* AddNumber(CLI::App& command, const std::string& name, T lowest, T highest,
                       std::function<void(T)> store, const std::string& help) {
    // Captures by copy, because the parser calls this long after AddNumber has returned.
    const auto read = [=](const CLI::results_t& texts) {
        const std::string& text = texts.front();
        const std::optional<T> number = ParseInteger<T>(text);
        // Text that does not parse gives an empty optional, which compares as less than any
        // number, so this one test rejects bad text and low values alike.
        if (number < lowest || number > highest) {
            throw CLI::ValidationError(
                name, fmt::format("'{}' is not a whole number from {} to {}", text, lowest, highest));
        }
        store(*number);
        return true;
    };
    return command.add_option(name, read, help)->type_name("N");
}

/// The command line: its subcommands, and where their arguments go.
class Playtest {
public:
    // The callbacks registered here hold a pointer to this object, so it has to stay where it is
    // until the parse is over.
    Playtest() {
        AddRound();
        AddCampaign();
        AddMonkey();
        AddScript();
        AddGallery();
        AddBench();
        // No subcommand at all is let through here so that Run can report it in its own words; two
        // are refused by the parser.
        app.require_subcommand(0, 1);
    }

    void Run(int argc, char** argv) {
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            // A request for help arrives as an exception too. The parser prints the answer, and
            // returning here keeps it from being reported as an error.
            app.exit(request);
            return;
        }
        if (app.get_subcommands().empty()) throw std::runtime_error("name a subcommand; --help lists them");
    }

private:
    // Creates a subcommand with the options that all of them share. Each writes to the same
    // options field, which works because one run has at most one subcommand. An option that is not
    // given leaves its default alone.
    CLI::App& AddCommand(const std::string& name, const std::string& help) {
        // Static, so that the lambda below can use the map without capturing it and after this
        // method has returned.
        static const std::map<std::string, VideoOutcome> kVideoOutcomes = {{"reward", VideoOutcome::Reward},
                                                                           {"close", VideoOutcome::Close},
                                                                           {"fail", VideoOutcome::Fail},
                                                                           {"none", VideoOutcome::None}};
        const auto setSeed = [this](uint64_t seed) { options.engine.seed = seed; };
        const auto setSave = [this](const std::string& file) {
            options.engine.platform.savePath = ParseSavePath(file);
        };
        const auto setSize = [this](const std::string& size) { options.size = PixelSize::Parse(size); };
        const auto setDate = [this](int64_t now) {
            options.engine.platform.startTime = WallTime(std::chrono::seconds(now));
        };
        const auto setVideos = [this](const std::string& outcome) {
            // The membership check on the option runs first and admits only keys of this map, so
            // the lookup finds its entry.
            options.videos = kVideoOutcomes.at(outcome);
        };

        CLI::App& command = *app.add_subcommand(name, help);
        AddNumber<uint64_t>(command, "--seed", 0, UINT64_MAX, setSeed,
                            "The same seed plays the same game (1)");
        command.add_option_function<std::string>("--save", setSave, "Play on this save, not on a fresh one")
            ->type_name("FILE");
        command.add_option_function<std::string>("--size", setSize, "The screen (540x960)")->type_name("WxH");
        AddNumber<int64_t>(command, "--now", 0, kLatestDate, setDate,
                           "The date at the start, in Unix seconds");
        command
            .add_option_function<std::string>("--videos", setVideos, "How rewarded videos turn out (reward)")
            ->check(CLI::IsMember(kVideoOutcomes));
        command.add_flag_callback(
            "--verbose", [] { SetLogVerbose(true); }, "Log what the game is doing");
        return command;
    }

    // Returns the option so that the caller decides whether it is required: a round needs a map, a
    // benchmark can do without.
    CLI::Option* AddMap(CLI::App& command, const std::string& help) {
        const auto setMap = [this](int number) { map = number; };
        return AddNumber<int>(command, "--map", 1, kMapCount, setMap, help);
    }

    void AddRound() {
        CLI::App& command = AddCommand("round", "Let the autopilot fight one round");
        AddMap(command, "The map to fight on")->required();
        command.add_option("--film", path, "Save a picture each half second")->type_name("DIR");
        const auto setRate = [this](int number) { filmRate = number; };
        AddNumber<int>(command, "--film-rate", 1, kMostPicturesASecond, setRate, "Pictures a second instead");
        // The map is required, and the parser checks that before it runs this callback, so the
        // optional holds a value. Without --film the path stays empty.
        command.callback([this] { PlayRound(options, *map, path, filmRate).Print(std::cout); });
    }

    void AddCampaign() {
        CLI::App& command = AddCommand("campaign", "Play round after round, through every screen in between");
        const auto setRounds = [this](int number) { rounds = number; };
        AddNumber<int>(command, "--rounds", 1, kMostRounds, setRounds, "How many rounds to play")->required();
        // Takes the output stream itself, unlike the round, which returns one object to print
        // here.
        command.callback([this] { PlayCampaign(options, rounds, std::cout); });
    }

    void AddMonkey() {
        CLI::App& command = AddCommand("monkey", "Tap, drag, pause and back out at random");
        const auto setMinutes = [this](int number) { minutes = number; };
        AddNumber<int>(command, "--minutes", 1, kMostMinutes, setMinutes, "How long to play")->required();
        command.callback([this] { LetMonkeyPlay(options, minutes).Print(std::cout); });
    }

    void AddScript() {
        CLI::App& command =
            AddCommand("script",
                       "Carry out one command a line: wait SECONDS, scene BUILD_INDEX, "
                       "tap BUTTON_NAME, touch X Y, move X Y, lift, type TEXT, erase, back, pause, "
                       "resume, fight, shot FILE, state");
        command.add_option("FILE", path, "The script, or - for standard input")->required();
        command.callback([this] {
            std::ifstream file(path);
            // A directory is tested for separately, because on some systems a stream opens one
            // without complaint and fails only on reading. For a dash the state of the file stream
            // does not matter, as it is never read.
            if (path != "-" && (!file || std::filesystem::is_directory(path))) {
                throw std::runtime_error(fmt::format("cannot read the script {}", path));
            }
            // Booted only after the script has proved readable, so a wrong path fails at once.
            HeadlessGame game(options);
            RunScript(game.driver, path == "-" ? std::cin : file, std::cout);
        });
    }

    void AddGallery() {
        std::vector<std::string> chapters;
        // The allowed values of --only come from the gallery's own list, so a new chapter can be
        // chosen without a change here.
        for (const GalleryChapter& each : GalleryChapters()) chapters.emplace_back(each.name);

        CLI::App& command = AddCommand("gallery", "Save a picture of every map, screen, skin and weapon");
        command.add_option("DIR", path, "Where the pictures go")->required();
        command.add_option("--only", chapter, "Make one chapter")->check(CLI::IsMember(chapters));
        // Without --only the chapter is the empty string.
        command.callback([this] { RunGallery(options, path, chapter, std::cout); });
    }

    void AddBench() {
        CLI::App& command = AddCommand("bench", "Measure the maps over autopilot rounds");
        AddMap(command, "Measure only this map");
        command.callback([this] {
            // A given map is both the first and the last, so 7 runs from 7 to 7, once. Without one
            // the loop covers 1 to the number of maps, and each result is printed as soon as it is
            // there.
            for (int each = map.value_or(1); each <= map.value_or(kMapCount); ++each) {
                BenchMap(options, each).Print(std::cout);
            }
        });
    }

    CLI::App app{"Plays Dustup with no window, and prints one JSON object a line.", "playtest"};
    PlaytestOptions options;
    // Stays empty unless --map is given, which is how the benchmark tells one map from all.
    std::optional<int> map;
    int filmRate = kUsualFilmRate;
    // The zeros here and below are never played, since the options that fill them are required by
    // their subcommands.
    int rounds = 0;
    int minutes = 0;
    // Serves as the film directory, the script file or the picture directory, depending on the
    // subcommand.
    std::string path;
    std::string chapter;
};

}  // namespace
}  // namespace dustup

int main(int argc, char** argv) {
    dustup::LetWritesPastTheSizeLimitFail();
    try {
        dustup::Playtest().Run(argc, argv);
        // A run that ends without an exception still fails if the game logged an error on the way,
        // so a calling script needs to look only at the exit code.
        return dustup::LoggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors go to the error stream, which leaves the standard output to the JSON lines.
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
