#pragma once

#include "playtest/headless_game.h"
#include "playtest/json.h"

namespace dustup {

/// Measures a map over a few autopilot rounds, on the seed of `options` and those after it.
JsonObject BenchMap(PlaytestOptions options, int map);

}  // namespace dustup
