/*
 * Finds a walk with an A*-style search: the open queue hands out the square with the lowest cost
 * so far plus straight distance left, Expand tries its neighbours and any pad underfoot, and Reach
 * probes the ground there and records a cheaper way in. Squares live in a map, whose elements stay
 * put as it grows, so the previous pointers that Retrace follows back remain valid. If the goal
 * can't be reached, the route leads to the expanded square nearest to it.
 */
#include "playtest/autopilot/route.h"

#include <algorithm>
#include <map>
#include <queue>

#include "engine/base/lists.h"
#include "playtest/autopilot/terrain.h"

namespace dustup {
namespace {

/// A risky stride counts as this many safe ones.
constexpr float kRiskyCost = 6;
constexpr float kGoalReach = 1;
constexpr float kPadReach = 1;
/// Any nearer, and a pad may launch one who only meant to pass.
constexpr float kPadBerth = 3;
// Bounds the probing when the goal cannot be reached.
constexpr size_t kMostSquares = 4000;

/// A best-first search over unit squares, which are probed as it reaches them.
class RouteSearch {
public:
    RouteSearch(Vec3 goal, std::span<const Leap> leaps) : goal(goal), leaps(leaps) {}

    std::vector<Vec3> From(Vec3 start) {
        Square& first = squares[KeyOf(start)];
        first = {.foothold = Foothold{start}, .cost = 0};
        open.push({0, KeyOf(start)});

        const Square* nearest = &first;
        while (!open.empty() && squares.size() < kMostSquares && DistanceLeft(*nearest) > kGoalReach) {
            Square& square = squares[open.top().second];
            open.pop();
            // A square is queued again whenever a cheaper way to it turns up, so its later, dearer
            // entries are dropped here.
            if (std::exchange(square.expanded, true)) continue;
            if (DistanceLeft(square) < DistanceLeft(*nearest)) nearest = &square;
            Expand(square);
        }
        return Retrace(*nearest);
    }

private:
    using Key = std::pair<int, int>;
    using Candidate = std::pair<float, Key>;

    struct Square {
        std::optional<Foothold> foothold;
        float cost = kInfinity;
        const Square* previous = nullptr;
        const Leap* leap = nullptr;  ///< By which it is reached, if any.
        bool expanded = false;
    };

    static Key KeyOf(Vec3 point) { return {std::lround(point.x), std::lround(point.z)}; }

    float DistanceLeft(const Square& square) const { return Distance(square.foothold->point, goal); }

    bool IsRisky(const Foothold& foothold) const {
        const auto isNear = [&](const Leap& leap) { return Distance(leap.from, foothold.point) < kPadBerth; };
        return foothold.risky || AnyOf(leaps, isNear);
    }

    void Expand(const Square& square) {
        const Vec3 here = square.foothold->point;
        for (const float x : {-1.f, 0.f, 1.f}) {
            for (const float z : {-1.f, 0.f, 1.f}) Reach(square, here + Vec3{x, 0, z}, nullptr);
        }
        for (const Leap& leap : leaps) {
            if (Length(Flat(leap.from - here)) < kPadReach) Reach(square, leap.to, &leap);
        }
    }

    /// A square's ground is probed from the first square that reaches it, and later ones reach the same.
    void Reach(const Square& from, Vec3 point, const Leap* leap) {
        const auto [entry, isNew] = squares.try_emplace(KeyOf(point));
        Square& square = entry->second;
        const auto landing = [&] {
            return FindLanding(point, Normalized(Flat(point - from.foothold->point)));
        };
        if (isNew) square.foothold = leap ? Foothold{point} : FindFoothold(point);
        // Where there is no ground within a step, there may be some to step down to.
        if (isNew && !square.foothold && !leap) square.foothold = landing();
        if (!square.foothold) return;

        const float fall = from.foothold->point.y - square.foothold->point.y;
        const bool drops = !leap && fall > kDeepestStep;
        // A climb above 0.7 is refused. A new square deeper than 1.5 came from landing() and is
        // already vetted; a known one was probed from elsewhere, so the drop from this side must
        // be checked.
        if (!leap && (fall < -kHighestStep || (drops && !isNew && !landing()))) return;

        const float stride = Distance(from.foothold->point, square.foothold->point);
        const bool risky = drops || (!leap && IsRisky(*square.foothold));
        // Risk makes a level stride of 1 cost 6, so a safe detour less than 5 longer wins. A leap
        // is charged its straight length, which keeps the cost from falling below the distance
        // used as the estimate.
        const float cost = from.cost + stride * (risky ? kRiskyCost : 1);
        if (cost >= square.cost) return;
        square.cost = cost;
        square.previous = &from;
        square.leap = leap;
        open.push({cost + DistanceLeft(square), entry->first});
    }

    static std::vector<Vec3> Retrace(const Square& last) {
        std::vector<Vec3> route;
        for (const Square* square = &last; square->previous; square = square->previous) {
            if (square->leap) {
                // Walking backwards, the points gathered so far lie beyond the pad, so they are
                // thrown away. With several leaps the first one taken wins, as it is met last.
                route = {square->leap->from};
            } else {
                route.push_back(square->foothold->point);
            }
        }
        std::reverse(route.begin(), route.end());
        return route;
    }

    Vec3 goal;
    std::span<const Leap> leaps;
    std::map<Key, Square> squares;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
};

}  // namespace

std::vector<Vec3> PlanRoute(Vec3 start, Vec3 goal, std::span<const Leap> leaps) {
    return RouteSearch(goal, leaps).From(start);
}

}  // namespace dustup
