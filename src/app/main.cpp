/*
 * Runs the program from the command line to the exit code. `main` parses the options and hands
 * them to `Play`, which builds a `Game` and gives the main loop a callback that runs one frame at
 * a time. Building the game opens the window, then the engine on top of it, then the sound device,
 * and last installs the content.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>

#include "app/launch_options.h"
#include "content/boot.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/platform.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"

namespace dustup {
namespace {

std::filesystem::path DefaultSavePath() {
    const std::filesystem::path folder = PreferenceFolder("dustup");
    if (!folder.empty()) return folder / "save.db";
    LogWarning("There is no folder for the save. The game goes on, but its progress will not be kept.");
    return {};
}

/// The game in its window.
class Game {
public:
    explicit Game(const LaunchOptions& options)
        : window({.title = "Dustup", .size = options.size}),
          engine({.seed = std::random_device()(),
                  .platform = {.device = &window,
                               .savePath = options.savePath ? *options.savePath : DefaultSavePath(),
                               .startTime = std::nullopt}}) {
        AudioSystem::Get().OpenDevice();
        BootGame({.testButtons = options.developer});
    }

    void RunFrame(float realSeconds) {
        window.PumpEvents(Platform::Get());
        engine.Frame(realSeconds);
        // The events are pumped and the engine is stepped even while paused; only the drawing is
        // skipped.
        if (Application::Get().IsPaused()) return;

        Renderer::Get().Draw();
        Renderer::Get().Present();
        window.Present();
    }

private:
    // Must stay declared before `engine`, which is given its address: members are built in this
    // order and destroyed in reverse.
    Window window;
    Engine engine;
};

void Play(const LaunchOptions& options) {
    SetLogVerbose(options.verbose);
    // The callback shares ownership of the game, which so lives as long as the callback does.
    RunMainLoop([game = std::make_shared<Game>(options)](float realSeconds) { game->RunFrame(realSeconds); });
}

}  // namespace
}  // namespace dustup

int main(int argc, char** argv) {
    dustup::LetWritesPastTheSizeLimitFail();
    try {
        if (const auto options = dustup::LaunchOptions::Parse(argc, argv)) dustup::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dustup: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
