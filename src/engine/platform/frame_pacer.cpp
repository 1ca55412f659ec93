#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <utility>

#include <SDL_timer.h>

namespace dustup {

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;

    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps the rate exact, however coarsely the system sleeps.
        const Clock::time_point now = Clock::now();
        due = std::max(due + Clock::duration(1s) / framesPerSecond, now);
        SDL_Delay(static_cast<Uint32>(round<milliseconds>(due - now).count()));
    }
    const Clock::time_point previous = std::exchange(lastFrame, Clock::now());
    return duration<float>(lastFrame - previous).count();
}

}  // namespace dustup
