/*
 * Describes each surface pattern as a grid of cells and packs the descriptions into a flat table
 * for the shader. The table is built on the first call and kept, so later calls return a span over
 * the same rows.
 */
#include "engine/graphics/detail/pattern_table.h"

#include <vector>

#include "engine/graphics/mesh.h"

namespace dustup {
namespace {

// A cell reaches only 0.5 from its middle, so a motif with this half size fills the cell along
// that axis.
constexpr float kUnbounded = 99;

/// A grid of unit cells with a motif, in the accent colour, in the middle of each.
struct Grid {
    float slant = 0;
    float stagger = 0;  ///< How far each row is shifted against the one below.
    bool checker = false;
    bool wallsOnly = false;
    // Measured from the cell's middle: 0.25 covers half the cell, and 0.475 leaves a gap of 0.05
    // between neighbours.
    Vec2 halfSize{kUnbounded};
    float radius = kUnbounded;
    // Puts the accent colour around the motif instead of in it, as for the joints between tiles
    // and bricks.
    bool accentOutside = false;
    float unevenTone = 0;
    float shareLit = 0;
    float shareLeftOut = 0;  ///< The rest stray from their cells' middles.
    bool wavy = false;
};

Grid GridOf(Pattern pattern) {
    switch (pattern) {
        // The motif fills every cell and the accent goes outside it, so no accent is left to see.
        case Pattern::None: return {.accentOutside = true};
        case Pattern::Checker: return {.checker = true, .halfSize = Vec2(0.25f)};
        case Pattern::Hazard: return {.slant = 1, .halfSize = {0.25f, kUnbounded}};
        case Pattern::Bands: return {.halfSize = {kUnbounded, 0.25f}};
        case Pattern::Bars: return {.halfSize = {0.25f, kUnbounded}};
        case Pattern::Tiles: return {.halfSize = Vec2(0.475f), .accentOutside = true, .unevenTone = 0.05f};
        case Pattern::Bricks:
            return {.stagger = 0.5f, .halfSize = {0.475f, 0.45f}, .accentOutside = true, .unevenTone = 0.12f};
        case Pattern::Planks:
            return {.stagger = 0.37f, .halfSize = {0.494f, 0.46f}, .accentOutside = true, .unevenTone = 0.1f};
        case Pattern::Windows: return {.wallsOnly = true, .halfSize = Vec2(0.28f), .shareLit = 0.18f};
        case Pattern::Dots: return {.stagger = 0.5f, .radius = 0.25f};
        case Pattern::Dashes: return {.halfSize = {0.3f, kUnbounded}};
        case Pattern::Speckles: return {.stagger = 0.37f, .radius = 0.11f, .shareLeftOut = 0.6f};
        case Pattern::Waves: return {.accentOutside = true, .wavy = true};
    }
    return {};
}

}  // namespace

std::span<const Vec4> PatternTable() {
    static const std::vector<Vec4> table = [] {
        std::vector<Vec4> rows;
        // Counts on the enumerators running from 0 without gaps and on `Waves` being the last; a
        // pattern placed after it would get no rows. Pattern p starts at row 3p.
        for (int pattern = 0; pattern <= static_cast<int>(Pattern::Waves); ++pattern) {
            const Grid grid = GridOf(static_cast<Pattern>(pattern));
            // The order of the values in these three rows is what the shader relies on, so a
            // change here needs the same change in `patterns.glsl`. The flags turn into 0 or 1.
            rows.push_back(Vec4(grid.slant, grid.stagger, grid.checker, grid.wallsOnly));
            rows.push_back(Vec4(grid.halfSize, grid.radius, grid.accentOutside));
            rows.push_back(Vec4(grid.unevenTone, grid.shareLit, grid.shareLeftOut, grid.wavy));
        }
        return rows;
    }();
    return table;
}

}  // namespace dustup
