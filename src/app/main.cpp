#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/launch_options.h"
#include "content/boot.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace dustup {
namespace {

/// Often enough to notice at once that the window is back.
constexpr int kPausedFrameRate = 10;

std::filesystem::path DefaultSavePath() {
    const std::filesystem::path folder = PreferenceFolder("dustup");
    if (!folder.empty()) return folder / "save.db";
    LogWarning("There is no folder for the save. The game goes on, but its progress will not be kept.");
    return {};
}

void RunFrame(Window& window, Engine& engine, float realSeconds) {
    window.PumpEvents(Platform::Get());
    engine.Frame(realSeconds);
    if (Application::Get().IsPaused()) return;
    Renderer::Get().Draw();
    Renderer::Get().Present();
    window.Present();
}

void Play(const LaunchOptions& options) {
    SetLogVerbose(options.verbose);
    Window window({.title = "Dustup", .size = options.size});
    Engine engine({.seed = std::random_device()(),
                   .platform = {.device = &window,
                                .savePath = options.savePath ? *options.savePath : DefaultSavePath(),
                                .startTime = std::nullopt}});
    AudioSystem::Get().OpenDevice();
    BootGame({.testButtons = options.developer});

    const Application& application = Application::Get();
    for (FramePacer pacer; !application.IsQuitting();) {
        const int frameRate = application.IsPaused() ? kPausedFrameRate : application.targetFrameRate;
        RunFrame(window, engine, pacer.WaitForFrame(frameRate));
    }
}

}  // namespace
}  // namespace dustup

int main(int argc, char** argv) {
    try {
        if (const auto options = dustup::LaunchOptions::Parse(argc, argv)) dustup::Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dustup: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
