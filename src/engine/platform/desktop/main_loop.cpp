#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <SDL_timer.h>

#include "engine/platform/application.h"

namespace dustup {
namespace {

/// Often enough to notice at once that the window is back.
constexpr int kPausedFrameRate = 10;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the one before.
    /// A rate of 0 never sleeps.
    float WaitForFrame(int framesPerSecond) {
        using namespace std::chrono;

        if (framesPerSecond > 0) {
            // Counting from when the last frame was due keeps the rate exact, however coarsely the system
            // sleeps.
            const Clock::time_point now = Clock::now();
            due = std::max(due + Clock::duration(1s) / framesPerSecond, now);
            SDL_Delay(static_cast<Uint32>(round<milliseconds>(due - now).count()));
        }
        const Clock::time_point previous = std::exchange(lastFrame, Clock::now());
        return duration<float>(lastFrame - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the browser's loop keeps it.
void RunMainLoop(std::function<void(float)> frame) {
    const Application& application = Application::Get();
    for (FramePacer pacer; !application.IsQuitting();) {
        frame(pacer.WaitForFrame(application.IsPaused() ? kPausedFrameRate : application.targetFrameRate));
    }
}

}  // namespace dustup
