#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/pixel_size.h"

namespace dustup {

struct LaunchOptions {
    std::optional<std::filesystem::path> savePath;
    std::optional<PixelSize> size;
    bool developer = false;
    bool verbose = false;

    /// None when the command line only asked for the help or the version, which have been printed.
    /// Throws, saying what is wrong, for a bad one.
    static std::optional<LaunchOptions> Parse(int argc, char** argv);
};

}  // namespace dustup
