#pragma once

#include <string_view>

#include "engine/platform/screen.h"

namespace dustup {

struct PixelSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;

    /// Reads "540x960". Throws, saying what is wrong, for anything else or a size that cannot be drawn.
    static PixelSize Parse(std::string_view text);
};

}  // namespace dustup
