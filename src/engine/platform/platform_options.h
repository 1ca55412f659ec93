#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/wall_clock.h"

namespace dustup {

class Device;

/// The defaults shut the outside world out, so that a run can be repeated.
struct PlatformOptions {
    /// Monday 5 January 2026, at noon.
    static constexpr WallTime kDefaultStartTime{std::chrono::seconds(1'767'614'400)};

    Device* device = nullptr;        ///< Must outlive the engine.
    std::filesystem::path savePath;  ///< Empty: the save lives in memory.
    /// Where the simulated wall clock starts. None: the real clock.
    std::optional<WallTime> startTime = kDefaultStartTime;
};

/// Reads the FILE of a `--save` option. Throws, saying so, for an empty name, with which the game would keep
/// its progress nowhere, and for a name or a path too long for a save on this system.
std::filesystem::path ParseSavePath(std::string_view text);

}  // namespace dustup
