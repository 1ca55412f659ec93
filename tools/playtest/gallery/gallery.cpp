/*
 * Turns frames and bitmaps into PNG files and prints a JSON object with the path of each.
 * AddScreen and AddSheet prepare a picture and hand it to Save, while RunGallery boots a game for
 * each chapter asked for and lets the chapter call them.
 */
#include "playtest/gallery/gallery.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/png.h"
#include "playtest/json.h"

namespace dustup {

void Gallery::AddScreen(std::string_view name) {
    if (beforeScreen) beforeScreen(name);
    driver.Draw();
    Save(name, Renderer::Get().ReadFrame());
}

void Gallery::AddSheet(std::string_view name, std::span<const Bitmap> cells, int columns) {
    // The first cell sets the size for all, so there must be at least one.
    const glm::ivec2 cellSize = cells.front().size;
    // Rounds up: 8 cells in 6 columns give (8 + 5) / 6 = 2 rows, the second partly blank.
    const int rows = (Count(cells) + columns - 1) / columns;
    Bitmap sheet = Bitmap::Blank(cellSize * glm::ivec2(columns, rows));
    for (int index = 0; index < Count(cells); ++index) {
        const glm::ivec2 corner = cellSize * glm::ivec2(index % columns, index / columns);
        for (int y = 0; y < cellSize.y; ++y) {
            // The length uses the sheet's channels, so the cells must have as many.
            std::copy_n(cells[index].At(0, y), cellSize.x * sheet.channels, sheet.At(corner.x, corner.y + y));
        }
    }
    Save(name, sheet);
}

void Gallery::Save(std::string_view name, const Bitmap& picture) {
    const std::filesystem::path path = folder / fmt::format("{}.png", name);
    WritePng(path, picture.size.x, picture.size.y, picture.bytes);
    JsonObject().Add("file", path.string()).Print(out);
}

void RunGallery(const PlaytestOptions& options, const std::filesystem::path& folder, std::string_view only,
                std::ostream& out) {
    for (const GalleryChapter& chapter : GalleryChapters()) {
        // A name that matches no chapter makes nothing and raises no error.
        if (!only.empty() && only != chapter.name) continue;
        HeadlessGame game(options);
        game.driver.Draw();  // Photos need a renderer that has drawn.
        Gallery gallery(game.driver, folder, out);
        chapter.fill(gallery);
    }
}

}  // namespace dustup
