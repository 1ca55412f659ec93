#pragma once

#include <filesystem>

#include "playtest/headless_game.h"
#include "playtest/json.h"

namespace dustup {

inline constexpr int kUsualFilmRate = 2;  ///< Pictures a second.

/// Lets the autopilot fight one round. With a `film` folder, `filmRate` pictures a second go there.
JsonObject PlayRound(const PlaytestOptions& options, int map, const std::filesystem::path& film = {},
                     int filmRate = kUsualFilmRate);

}  // namespace dustup
