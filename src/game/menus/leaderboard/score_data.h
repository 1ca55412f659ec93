#pragma once

#include <array>

namespace dustup {

/// The scores of the rivals on the leaderboard, and how fast the player passes them.
struct ScoreData {
    /// By the number of places climbed from the bottom. They never fall.
    static const std::array<int, 1500> scores;

    /// From `scores`. Any number is safe.
    static int ScoreAt(int realRank);

    /// How many places a win is worth to a player who has won that many rounds.
    static int PlacesPerWin(int wonRounds);
};

}  // namespace dustup
