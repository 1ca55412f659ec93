/*
 * Walks through the skin shop and then the weapon shop, saving one picture for each shelf and one
 * of the weapons. TapAndSettle carries every tap: it waits for the button, taps it and gives the
 * screen time to settle.
 */
#include "playtest/gallery/shop_screens.h"

#include <fmt/format.h>

#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

constexpr double kSettleSeconds = 1.2;
constexpr double kPatienceSeconds = 20;

// Names the tab and item buttons to tap, and the ending of the picture's name: the first shelf
// saves screen-skin-shop-colours.
struct Shelf {
    std::string_view tab;
    std::string_view item;
    std::string_view picture;
};
constexpr Shelf kShelves[] = {
    {"TabColours", "Mango", "colours"},       {"TabPeople", "Chef", "people"},
    {"TabMonsters", "Ogre", "monsters"},      {"TabHeroes", "Sheriff Cactus", "heroes"},
    {"TabFootball", "Red Hoops", "football"}, {"TabHalloween", "Mummy", "halloween"},
};

void TapAndSettle(GameDriver& driver, std::string_view button) {
    // The wait ends after 20 seconds at most, and the tap is tried either way.
    driver.WaitUntil([&] { return driver.CanTap(button); }, kPatienceSeconds);
    driver.Tap(button);
    driver.Wait(kSettleSeconds);
}

}  // namespace

void ShowShops(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    TapAndSettle(driver, "Skins");
    TapAndSettle(driver, "FreeCoins");
    for (const Shelf& shelf : kShelves) {
        TapAndSettle(driver, shelf.tab);
        TapAndSettle(driver, shelf.item);
        gallery.AddScreen(fmt::format("screen-skin-shop-{}", shelf.picture));
    }
    TapAndSettle(driver, "Back");

    TapAndSettle(driver, "Weapons");
    TapAndSettle(driver, "Big Fish");
    gallery.AddScreen("screen-weapon-shop");
}

}  // namespace dustup
