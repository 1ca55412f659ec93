/*
 * Plays three rounds of one map in fresh games and pools the costs in a single Measurements. The
 * driver's afterFrame hook gathers them: loading keeps its longest frame, then MeasureRound swaps
 * in a hook that stores the cost of each frame, so load frames stay out of the mean and
 * percentiles.
 */
#include "playtest/commands/bench.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/renderer.h"
#include "playtest/fight.h"

namespace dustup {
namespace {

constexpr int kRounds = 3;
constexpr double kDrawIntervalSeconds = 2;

template <class T>
T Percentile(std::vector<T> samples, size_t percent) {
    // For 200 samples at 99 percent this picks index 198. The list must not be empty and percent
    // must be below 100, or the iterator would be the end. The samples are taken by value because
    // nth_element reorders them.
    const auto wanted = samples.begin() + static_cast<ptrdiff_t>(samples.size() * percent / 100);
    std::nth_element(samples.begin(), wanted, samples.end());
    return *wanted;
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

struct Measurements {
    std::vector<double> frameMilliseconds;
    std::vector<size_t> frameAllocations;
    double longestLoadFrame = 0;
    int draws = 0;
    int triangles = 0;

    void MeasureLoad(GameDriver& driver, int map) {
        driver.afterFrame = [this](const GameDriver::FrameCost& cost) {
            longestLoadFrame = std::max(longestLoadFrame, cost.cpuMilliseconds);
        };
        driver.GoToScene(map);
    }

    void MeasureRound(GameDriver& driver) {
        driver.afterFrame = [this](const GameDriver::FrameCost& cost) {
            frameMilliseconds.push_back(cost.cpuMilliseconds);
            frameAllocations.push_back(cost.allocations);
        };
        Fight(driver, {.watch = [&] { MeasureDrawing(driver); }, .watchInterval = kDrawIntervalSeconds});
    }

    void MeasureDrawing(GameDriver& driver) {
        driver.Draw();
        // Peaks are kept, not averages, so one busy picture sets the figure for all rounds.
        draws = std::max(draws, Renderer::Get().LastFrame().draws);
        triangles = std::max(triangles, Renderer::Get().LastFrame().triangles);
    }
};

}  // namespace

JsonObject BenchMap(PlaytestOptions options, int map) {
    Measurements measured;
    for (int round = 0; round < kRounds; ++round, ++options.engine.seed) {
        HeadlessGame game(options);
        measured.MeasureLoad(game.driver, map);
        measured.MeasureRound(game.driver);
    }
    return JsonObject()
        .Add("map", map)
        .Add("sim_ms_mean", Mean(measured.frameMilliseconds))
        .Add("sim_ms_p99", Percentile(measured.frameMilliseconds, 99))
        .Add("allocs_median", Percentile(measured.frameAllocations, 50))
        .Add("allocs_p90", Percentile(measured.frameAllocations, 90))
        .Add("draws", measured.draws)
        .Add("triangles", measured.triangles)
        .Add("load_ms", measured.longestLoadFrame);
}

}  // namespace dustup
