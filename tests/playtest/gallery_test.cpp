#include "playtest/gallery/gallery.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/hit_areas.h"
#include "support/temp_folder.h"

namespace dustup {
namespace {

/// The chapters that show the game's screens, from the home overlay and its tray to the shops.
constexpr std::string_view kScreenChapters[] = {"home",  "between",  "endings", "shops",
                                                "gifts", "missions", "room"};

// On the smallest phone, where buttons crowd the most, and on a common one.
TEST(GalleryScreens, EachButtonGivesAnAreaThatOnlyItsTapsPress) {
    const TempFolder pictures;
    std::ostringstream out;
    for (const PixelSize size : {PixelSize{320, 480}, PixelSize{390, 844}}) {
        for (const GalleryChapter& chapter : GalleryChapters()) {
            if (std::ranges::find(kScreenChapters, chapter.name) == std::end(kScreenChapters)) continue;
            HeadlessGame game({.size = size});
            game.driver.Draw();
            Gallery gallery(game.driver, pictures / "", out);
            int screens = 0;
            gallery.beforeScreen = [&](std::string_view name) {
                ++screens;
                EXPECT_THAT(HitAreaFaults(), testing::IsEmpty())
                    << name << " at " << size.width << " x " << size.height;
            };
            chapter.fill(gallery);
            EXPECT_GT(screens, 0) << chapter.name;
        }
    }
}

}  // namespace
}  // namespace dustup
