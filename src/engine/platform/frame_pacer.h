#pragma once

#include <chrono>

namespace dustup {

/// Holds a desktop's loop to a frame rate, and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the one before.
    /// A rate of 0 never sleeps.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace dustup
