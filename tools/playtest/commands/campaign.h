#pragma once

#include <ostream>

#include "playtest/headless_game.h"

namespace dustup {

/// Plays that many rounds on from the save, through every screen between them, and prints a line for each.
void PlayCampaign(const PlaytestOptions& options, int rounds, std::ostream& out);

}  // namespace dustup
