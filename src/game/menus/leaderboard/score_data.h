#pragma once

namespace dustup {

/// The scores of the rivals on the leaderboard, and how fast the player passes them.
struct ScoreData {
    /// The score of whoever has climbed `realRank` places from the bottom. It never falls as that rises, and
    /// any number is safe.
    static int ScoreAt(int realRank);

    /// How many places a win is worth to a player who has won that many rounds.
    static int PlacesPerWin(int wonRounds);
};

}  // namespace dustup
