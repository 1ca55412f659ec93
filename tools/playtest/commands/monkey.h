#pragma once

#include "playtest/headless_game.h"
#include "playtest/json.h"

namespace dustup {

/// Taps, drags, pauses and backs out at random for that many minutes of play. After each minute it proves
/// that a sensible player could still reach the start of a round, and throws if not.
JsonObject LetMonkeyPlay(const PlaytestOptions& options, int minutes);

}  // namespace dustup
