/*
 * Runs the engine frame by frame on behalf of the playtest tools. Waiting, tapping and scene
 * changes all come down to Step, so game time moves only when a caller asks for it and the frame
 * hook sees each of those frames. Drawing is separate and happens only on request, which keeps it
 * out of the measured cost.
 */
#include "playtest/game_driver.h"

#include <ctime>
#include <stdexcept>

#include "content/boot.h"
#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/input.h"
#include "engine/platform/png.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "playtest/allocation_counter.h"

namespace dustup {
namespace {

constexpr int kTappingFinger = 1;
constexpr int kFramesInATap = 3;
constexpr double kLoadLimitSeconds = 30;
constexpr double kWipeOpensSeconds = 1;

// Counts only the time this thread spends on the processor, so other processes and the work of
// other threads do not add to a frame's cost.
double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

}  // namespace

void GameDriver::Boot() {
    BootGame({});
    // Scene 0 is the boot scene, so any higher index means that the game has moved past it.
    WaitForScene([] { return ActiveScene().BuildIndex() > 0; });
}

void GameDriver::GoToScene(int buildIndex) {
    if (!World::Get().HasScene(buildIndex)) {
        throw std::runtime_error(fmt::format("there is no scene {}", buildIndex));
    }
    LevelLoader& loader = *LevelLoader::instance;
    loader.SetIndex(buildIndex);
    if (loader.IsLoadPending()) {
        loader.ManualLevelLoad(buildIndex);  // It would drop an ordinary request.
    } else {
        loader.LoadLevel(true);
    }

    // The boot scene only passes the player on to a map.
    const Ref<Scene> left = ActiveScene();
    // The reference turns empty once the old scene is gone. Without that test, a move to the scene
    // that is already active would seem finished before it had begun.
    WaitForScene([&] { return !left && ActiveScene().BuildIndex() > 0; });
}

void GameDriver::WaitForScene(const std::function<bool()>& arrived) {
    if (!WaitUntil(arrived, kLoadLimitSeconds)) throw std::runtime_error("the scene never finished loading");
    Wait(kWipeOpensSeconds);
}

void GameDriver::Step() {
    const size_t allocationsBefore = AllocationCount();
    const double start = ThreadCpuMilliseconds();
    engine.Frame(kFrame);
    // The cost is taken before the hook runs, so whatever the hook itself does is not charged to
    // the frame.
    const FrameCost cost{ThreadCpuMilliseconds() - start, AllocationCount() - allocationsBefore};
    if (afterFrame) afterFrame(cost);
}

void GameDriver::Wait(double seconds) {
    // Rounding absorbs the inexact length of a frame: 2.5 seconds become 150 steps. Less than half
    // a frame becomes none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

bool GameDriver::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame, and a limit of 0 still tests it once.
    for (long frames = std::lround(limitSeconds / kFrame); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

bool GameDriver::CanTap(std::string_view buttonName) const {
    return Ui::Get().TapPoint(buttonName).has_value();
}

void GameDriver::Tap(std::string_view buttonName) {
    const std::optional<Vec2> point = Ui::Get().TapPoint(buttonName);
    if (!point) throw std::runtime_error(fmt::format("no button named '{}' can be pressed now", buttonName));
    TapAt(*point);
}

// Holds the finger down for three frames and runs one more after lifting it, so that the game sees
// both the press and the release. A tap therefore takes four frames of game time.
void GameDriver::TapAt(Vec2 point) {
    Input::Get().PressFinger(point, kTappingFinger);
    for (int frame = 0; frame < kFramesInATap; ++frame) Step();
    Input::Get().LiftFinger(kTappingFinger);
    Step();
}

void GameDriver::Draw() {
    UseOffscreenContext();
    Renderer::Get().quality = RenderQuality::Full;
    Renderer::Get().Draw();
}

void GameDriver::SavePicture(const std::filesystem::path& path) {
    Draw();
    const Bitmap picture = Renderer::Get().ReadFrame();
    WritePng(path, picture.size.x, picture.size.y, picture.bytes);
}

}  // namespace dustup
