/*
 * Sets the screen size and the outcome of videos before it boots the game, so the first scene
 * already loads with both.
 */
#include "playtest/headless_game.h"

#include "engine/platform/platform.h"

namespace dustup {

HeadlessGame::HeadlessGame(const PlaytestOptions& options) : engine(options.engine) {
    Screen::Get().Resize(options.size.width, options.size.height);
    Platform::Get().videos.outcome = options.videos;
    driver.Boot();
}

}  // namespace dustup
