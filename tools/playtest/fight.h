#pragma once

#include <functional>
#include <string_view>

#include "playtest/round_tally.h"

namespace dustup {

class GameDriver;

enum class FightResult { Win, Lose, Timeout };

std::string_view NameOf(FightResult result);

struct FightOptions {
    double limitSeconds = 180;
    /// Called at the start, and then every `watchInterval` seconds.
    std::function<void()> watch;
    double watchInterval = 0.5;
};

struct FightReport {
    FightResult result = FightResult::Timeout;
    double seconds = 0;  ///< As the player's watch shows them, slow motion included.
    int bots = 0;
    RoundTally tally;
};

/// Lets the autopilot play the active map until the round is decided. It taps Start if the round has yet to
/// begin, and declines the revive. Throws where there is no round to play.
FightReport Fight(GameDriver& driver, const FightOptions& options = {});

}  // namespace dustup
