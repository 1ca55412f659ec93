#pragma once

#include <exception>
#include <string_view>

#include "engine/base/log.h"

namespace dustup {

/// Runs a callback into the game. If it throws, that is logged as an error in `where`, and the frame goes on.
void Guarded(std::string_view where, auto&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogError("{}: {}", where, error.what());
    }
}

}  // namespace dustup
