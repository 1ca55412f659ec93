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
constexpr std::array ranksReduction{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

}  // namespace

int ScoreData::ScoreAt(int realRank) {
    const int position = std::clamp(realRank, 0, kAnchors.back().position);
    size_t next = 1;
    while (kAnchors[next].position < position) ++next;

    const Anchor& from = kAnchors[next - 1];
    const Anchor& to = kAnchors[next];
    const double rise = static_cast<double>(to.score - from.score) * (position - from.position) /
                        (to.position - from.position);
    return static_cast<int>(std::nearbyint(from.score + rise));  // Halves go to the even neighbour.
}

int ScoreData::PlacesPerWin(int wonRounds) {
    size_t index = 0;
    while (index + 1 < numberOfWins.size() && numberOfWins[index + 1] <= wonRounds) ++index;
    return ranksReduction[index];
}

}  // namespace dustup
