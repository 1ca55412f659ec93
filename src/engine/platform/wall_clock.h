#pragma once

#include <chrono>
#include <optional>

#include "engine/base/subsystem.h"

namespace dustup {

/// An instant in UTC, counted from the start of 1970.
using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// The date and time of day; nothing else in the game asks the system for them.
class WallClock : public Subsystem<WallClock> {
public:
    /// With a `start` the clock is simulated: it begins there and moves only with the frames.
    explicit WallClock(std::optional<WallTime> start) : simulated(start) {}

    WallTime Now() const;

    /// Moves a simulated clock on. The real one needs no help.
    void Advance(std::chrono::duration<double> elapsed);

private:
    std::optional<WallTime> simulated;
};

}  // namespace dustup
