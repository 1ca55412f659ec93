#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "playtest/headless_game.h"

namespace dustup {

/// A folder of pictures that show the whole game. Each chapter fills its share from a game of its own.
class Gallery {
public:
    Gallery(GameDriver& driver, std::filesystem::path folder, std::ostream& out)
        : driver(driver), folder(std::move(folder)), out(out) {}

    /// Booted, and waiting on the first screen.
    GameDriver& driver;
    /// Called with each screen's name just before its picture is taken, to look at it as it is.
    std::function<void(std::string_view name)> beforeScreen;

    /// Saves the screen as it is now. Names have no extension.
    void AddScreen(std::string_view name);
    /// Saves pictures of one size side by side, in rows of `columns`.
    void AddSheet(std::string_view name, std::span<const Bitmap> cells, int columns);

private:
    void Save(std::string_view name, const Bitmap& picture);

    std::filesystem::path folder;
    std::ostream& out;
};

struct GalleryChapter {
    std::string_view name;
    void (*fill)(Gallery& gallery);
};

std::span<const GalleryChapter> GalleryChapters();

/// Makes the chapter named `only`, or all of them if that is empty.
void RunGallery(const PlaytestOptions& options, const std::filesystem::path& folder, std::string_view only,
                std::ostream& out);

}  // namespace dustup
