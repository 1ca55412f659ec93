#pragma once

#include <filesystem>

#include "playtest/headless_game.h"
#include "playtest/json.h"

namespace dustup {

/// Lets the autopilot fight one round. With a `film` folder, a picture goes there every half second.
JsonObject PlayRound(const PlaytestOptions& options, int map, const std::filesystem::path& film = {});

}  // namespace dustup
