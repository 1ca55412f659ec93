#include "playtest/gallery/between_rounds.h"

#include "engine/base/lists.h"
#include "game/core/save/game_data.h"
#include "game/menus/hub/panel_manager.h"
#include "playtest/fight.h"
#include "playtest/gallery/gallery.h"
#include "playtest/menu_walker.h"

namespace dustup {
namespace {

/// Enough for the rating, a mystery box, the gift boxes and two kinds of claim.
constexpr int kRounds = 8;
constexpr double kSceneChangeSeconds = 2;

/// "screen-mystery-box-panel-ok": the topmost page that is showing, and the button that leads on from it.
std::string PictureName(std::string_view button) {
    std::string page = ActiveScene().Name();
    if (const PanelManager* hub = PanelManager::instance) {
        for (const GameObject* each : hub->leaderboardPanel->Parent()->Children()) {
            if (each->IsActive() && each->name.ends_with("Panel")) page = each->name;
        }
        if (page == hub->leaderboardPanel->name) page = GameData::instance->isWon ? "won" : "lost";
    }

    std::string name = fmt::format("screen-{}-{}", page, button);
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

}  // namespace

void ShowBetweenRounds(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    MenuWalker walker(driver, 1);
    std::vector<std::string> taken;
    walker.beforeTap = [&](std::string_view button) {
        const std::string name = PictureName(button);
        if (AddOnce(taken, name)) gallery.AddScreen(name);
    };

    for (int round = 0; round < kRounds; ++round) {
        driver.GoToScene(1);  // The map makes no difference to what follows it.
        Fight(driver);
        walker.WalkToNextRound();
    }
    driver.GoToScene(1);
    driver.Tap("Ranks");
    driver.Wait(kSceneChangeSeconds);
    walker.WalkToNextRound();
}

}  // namespace dustup
