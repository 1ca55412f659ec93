/*
 * Turns a rank into a rival's score through a table filled once from a few anchor points, and a
 * number of wins into the places that the next win is worth. Lookups only clamp and read.
 */
#include "game/menus/leaderboard/score_data.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dustup {
namespace {

struct Anchor {
    int position;
    int score;
};

/// Scores follow straight lines between these.
constexpr std::array<Anchor, 7> kAnchors{
    {{0, 0}, {500, 1350}, {1000, 3695}, {1250, 15240}, {1400, 95979}, {1498, 891397}, {1499, 1156814}}};

// From that many wins on, a win is worth that many places.
constexpr std::array numberOfWins{12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 136, 152, 168, 184, 200};
// Paired by index with the array above, so both need the same length.
constexpr std::array ranksReduction{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

int Interpolate(const Anchor& from, const Anchor& to, int position) {
    const double rise = static_cast<double>(to.score - from.score) * (position - from.position) /
                        (to.position - from.position);
    // Position 15 lies at 40.5 and is stored as 40.
    return static_cast<int>(std::nearbyint(from.score + rise));  // Halves go to the even neighbour.
}

auto MakeScores() {
    std::array<int, kAnchors.back().position + 1> table{};
    for (size_t next = 1; next < kAnchors.size(); ++next) {
        // Neighbouring stretches share an anchor. It is written twice with the same score.
        for (int position = kAnchors[next - 1].position; position <= kAnchors[next].position; ++position) {
            table[position] = Interpolate(kAnchors[next - 1], kAnchors[next], position);
        }
    }
    return table;
}

}  // namespace

const std::array<int, 1500> ScoreData::scores = MakeScores();

int ScoreData::ScoreAt(int realRank) { return scores[std::clamp(realRank, 0, kAnchors.back().position)]; }

int ScoreData::PlacesPerWin(int wonRounds) {
    // Starting at the first step also covers players below 12 wins, who get 15 places. With 40
    // wins the search stops at 36, which gives 13, and from 200 on it stays at 1.
    size_t index = 0;
    while (index + 1 < numberOfWins.size() && numberOfWins[index + 1] <= wonRounds) ++index;
    return ranksReduction[index];
}

}  // namespace dustup
