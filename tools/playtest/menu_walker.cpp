/*
 * Finds a way through the menus by trying known button names in a fixed order of preference. The
 * walk repeats one cycle: choose a button that can be pressed now, tap it, and wait long enough
 * for the next screen to settle. It ends when the old scene is gone and a map is active, or throws
 * when its patience runs out.
 */
#include "playtest/menu_walker.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/core/flow/maps.h"
#include "game/menus/videos/ads_controller.h"
#include "playtest/game_driver.h"

namespace dustup {
namespace {

constexpr std::string_view kUpgrades[] = {"UpgradePower", "UpgradeIncome"};
constexpr std::string_view kVideos[] = {"TripleCoins", "TripleScore", "OpenGolden",
                                        "MoreBoxes",   "ClaimWeapon", "ClaimSkin"};

/// The ways on, from the most to the least wanted.
constexpr std::string_view kWaysOn[] = {"ConfirmNewGame", "NewGamePlus", "Box",      "Open", "OK",
                                        "Next",           "Later",       "NoThanks", "Back"};

/// Long enough to read a screen, and for its slower buttons to appear.
constexpr double kReadingSeconds = 2.5;
constexpr double kPatienceSeconds = 300;

// Names the scene and the texts on it, so that the message alone shows where the walk ended.
[[noreturn]] void ThrowStuck() {
    throw std::runtime_error(fmt::format("there is no way on from {}, which shows: {}", ActiveScene().Name(),
                                         fmt::join(Ui::Get().VisibleTexts(), " | ")));
}

}  // namespace

void MenuWalker::BuyUpgrades() {
    for (const std::string_view upgrade : kUpgrades) {
        if (!driver.CanTap(upgrade)) continue;
        driver.Tap(upgrade);
        // A tap can bring up a video, and the next upgrade has to wait until it is over.
        driver.WaitUntil([] { return !AdsController::instance->IsShowingVideo(); }, kPatienceSeconds);
        driver.Wait(kReadingSeconds);
    }
}

std::vector<std::string> MenuWalker::WalkToNextRound() {
    // Each walk considers every video afresh.
    videosConsidered.clear();
    std::vector<std::string> taps;
    const Ref<Scene> left = ActiveScene();
    // Both conditions are needed: a round ends on a map, so the index alone would stop the walk
    // before it had left.
    for (double waited = 0; left || !IsMap(ActiveScene().BuildIndex()); waited += kReadingSeconds) {
        // Counts the reading waits and not the frames of the taps. At 2.5 seconds each, the 121st
        // wait takes the sum past 300.
        if (waited > kPatienceSeconds) ThrowStuck();

        const std::string_view button = ChooseButton();
        if (!button.empty()) {
            if (beforeTap) beforeTap(button);
            driver.Tap(button);
            taps.emplace_back(button);
        }
        driver.Wait(kReadingSeconds);
    }
    driver.Wait(kReadingSeconds);
    return taps;
}

void MenuWalker::WalkToAStart() {
    // Walks only if there is no start button yet, then checks again, as arriving on a map does not
    // prove that the button can be pressed.
    if (!driver.CanTap("Start")) WalkToNextRound();
    if (!driver.CanTap("Start")) ThrowStuck();
}

std::string_view MenuWalker::ChooseButton() {
    for (const std::string_view video : kVideos) {
        // The order matters. A video is noted only once it can be tapped, and noted before the
        // toss, so one that was declined is not tossed for again in the same walk.
        if (driver.CanTap(video) && AddOnce(videosConsidered, video) && whim.Chance(0.5f)) return video;
    }
    for (const std::string_view way : kWaysOn) {
        if (driver.CanTap(way)) return way;
    }
    // Nothing to press yet; the caller waits and asks again.
    return {};
}

}  // namespace dustup
