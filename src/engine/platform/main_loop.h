#pragma once

#include <functional>

namespace dustup {

/// Calls `frame` with the real seconds since the call before, at the application's frame rate, until it
/// quits. A browser runs the loop itself, so there this returns at once: `frame` must own whatever it needs.
void RunMainLoop(std::function<void(float)> frame);

}  // namespace dustup
