/*
 * Taps through the home screen, the settings, the name editor and the dialogs, then plays until a
 * revive is offered, saving a picture at each stop. Every step starts from where the one before
 * left the game, so the order of taps matters.
 */
#include "playtest/gallery/round_screens.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr double kLongestWalk = 60;

void Show(Gallery& gallery, std::string_view name) {
    gallery.driver.Wait(kSettleSeconds);
    gallery.AddScreen(name);
}

void PressBack(GameDriver& driver) {
    Input::Get().PressKey(Key::Back);
    driver.Step();
}

/// Circles outwards until the player has gone over an edge, or been thrown over one.
bool WalkIntoTheOffer(GameDriver& driver) {
    const Vec2 middle = Screen::Get().Size() / 2.f;
    float angle = 0;
    const bool offered = driver.WaitUntil(
        [&] {
            // Adds half a frame's time in radians at each check, so 10 seconds' worth of frames
            // turn the drag by 5 radians. The finger stays half a screen width from the middle.
            angle += GameDriver::kFrame / 2;
            Input::Get().MoveFinger(middle + middle.x * Vec2(std::cos(angle), std::sin(angle)));
            return driver.CanTap("Revive");
        },
        kLongestWalk);
    Input::Get().LiftFinger();
    return offered;
}

}  // namespace

void ShowRoundScreens(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    Show(gallery, "screen-home-first");
    driver.Tap("Settings");
    Show(gallery, "screen-settings");
    driver.Tap("Settings");
    Show(gallery, "screen-home");

    driver.Tap("EditName");
    Show(gallery, "screen-name-editor");
    driver.Tap("ConfirmName");
    PressBack(driver);
    Show(gallery, "screen-exit");
    driver.Tap("Stay");

    driver.Tap("Start");
    Show(gallery, "screen-hud");
    PressBack(driver);
    Show(gallery, "screen-pause");
    driver.Tap("Resume");

    // WalkIntoTheOffer only moves the finger, so it has to be down already.
    Input::Get().PressFinger(Screen::Get().Size() / 2.f);
    // Without an offer the last two pictures are left out.
    if (!WalkIntoTheOffer(driver)) return;
    driver.Wait(2.5);
    Show(gallery, "screen-revive");
    driver.Tap("Revive");
    Show(gallery, "screen-video");
}

}  // namespace dustup
