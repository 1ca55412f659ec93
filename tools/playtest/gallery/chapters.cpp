/*
 * Holds the table that pairs each chapter's name with the function that fills it, and defines the
 * two chapters that loop over the maps. The table's order is the order in which RunGallery makes
 * the chapters.
 */
#include "content/maps/map_preview.h"
#include "game/core/flow/maps.h"
#include "game/core/round/game_events.h"
#include "playtest/fight.h"
#include "playtest/gallery/between_rounds.h"
#include "playtest/gallery/gallery.h"
#include "playtest/gallery/round_screens.h"
#include "playtest/gallery/shop_screens.h"
#include "playtest/gallery/side_screens.h"
#include "playtest/gallery/skin_sheets.h"
#include "playtest/gallery/weapon_sheet.h"

namespace dustup {
namespace {

void ShowMaps(Gallery& gallery) {
    constexpr double kMidFightSeconds = 3;
    for (int map = 1; map <= kMapCount; ++map) {
        gallery.driver.GoToScene(map);
        // Fight throws where there is no round, so such a map is passed over.
        if (!GameEvents::Existing()) continue;
        // The short limit stops play in mid-fight, so a timeout is no error here.
        Fight(gallery.driver, {.limitSeconds = kMidFightSeconds});
        gallery.AddScreen(fmt::format("map-{:02}", map));
    }
}

void ShowPreviews(Gallery& gallery) {
    std::vector<Bitmap> cells;
    // Maps count from 1 and cells from 0, so map 7 would open the second row of 6.
    for (int map = 1; map <= kMapCount; ++map) cells.push_back(MapPreview(map)->texture->Pixels());
    gallery.AddSheet("previews", cells, 6);
}

constexpr GalleryChapter kChapters[] = {
    {"previews", ShowPreviews},       {"maps", ShowMaps},
    {"home", ShowRoundScreens},       {"between", ShowBetweenRounds},
    {"endings", ShowEndings},         {"skins", ShowSkins},
    {"weapons", ShowWeapons},         {"gifts", ShowGiftBoxes},
    {"missions", ShowMissions},       {"room", ShowRoom},
    {"decorations", ShowDecorations}, {"shops", ShowShops},
};

}  // namespace

std::span<const GalleryChapter> GalleryChapters() { return kChapters; }

}  // namespace dustup
