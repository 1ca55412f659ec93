/*
 * Tells the system's time, or a simulated one that moves only through `Advance`.
 */
#include "engine/platform/wall_clock.h"

namespace dustup {

WallTime WallClock::Now() const {
    if (simulated) return *simulated;
    return std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now());
}

void WallClock::Advance(std::chrono::duration<double> elapsed) {
    // A frame of 1/60 second adds 16,667 microseconds.
    if (simulated) *simulated += std::chrono::round<WallTime::duration>(elapsed);
}

}  // namespace dustup
