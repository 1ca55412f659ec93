/*
 * Photographs the menus that come up after a round by walking through them and saving pictures
 * just before taps. One entry point plays real rounds to reach the panels; the other writes the
 * save data directly and opens the leaderboard scene. Both use a MenuWalker whose beforeTap hook
 * names the picture after the page and the button.
 */
#include "playtest/gallery/between_rounds.h"

#include "engine/base/lists.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/leaderboard/score_data.h"
#include "playtest/fight.h"
#include "playtest/gallery/gallery.h"
#include "playtest/menu_walker.h"

namespace dustup {
namespace {

/// Enough for the rating, a mystery box, the gift boxes and two kinds of claim.
constexpr int kRounds = 8;
constexpr double kSceneChangeSeconds = 2;
constexpr int kRoundCoins = 300;
constexpr int kRoundsPerWeaponOffer = 4;

/// "screen-mystery-box-panel-ok": the topmost page that is showing, and the button that leads on from it.
std::string PictureName(std::string_view button) {
    std::string page = ActiveScene().Name();
    if (const PanelManager* hub = PanelManager::instance) {
        // Later siblings overwrite earlier ones, so the last active child whose name ends in Panel
        // wins. If there is none, the scene's name stands.
        for (const GameObject* each : hub->leaderboardPanel->Parent()->Children()) {
            if (each->IsActive() && each->name.ends_with("Panel")) page = each->name;
        }
        // This one panel serves both outcomes, so the picture is named after the outcome instead.
        if (page == hub->leaderboardPanel->name) page = GameData::instance->isWon ? "won" : "lost";
        // An active popup overrides the page found above.
        if (hub->popupsPanel->IsActive()) page = hub->weaponPopupPanel->IsActive() ? "weapon" : "skin";
    }

    std::string name = fmt::format("screen-{}-{}", page, button);
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

/// Saves each panel the first time that it taps each of its buttons.
MenuWalker PhotographingWalker(Gallery& gallery) {
    MenuWalker walker(gallery.driver, 1);
    // The hook owns the list of names, so the list lasts across rounds and a new walker starts
    // with an empty one. The gallery is held by reference and must outlive the walker.
    walker.beforeTap = [&gallery, taken = std::vector<std::string>()](std::string_view button) mutable {
        const std::string name = PictureName(button);
        if (AddOnce(taken, name)) gallery.AddScreen(name);
    };
    return walker;
}

}  // namespace

void ShowBetweenRounds(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    MenuWalker walker = PhotographingWalker(gallery);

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

void ShowEndings(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    MenuWalker walker = PhotographingWalker(gallery);
    GameData& save = *GameData::instance;
    for (int round = 0; round < kRoundsPerWeaponOffer; ++round) save.SaveLostRounds();
    save.popupPermission = true;
    save.SavePlayerRank(2);
    save.SaveRealRank(GameData::kLastRank - 2);
    // Reads back the rank saved just above, so it has to follow SaveRealRank.
    SaveData::Instance().SavePreviousScore(ScoreData::ScoreAt(save.GetRealRank()));

    for (const auto& [state, won] : {std::pair{GameData::kResultPanel, true},
                                     {GameData::kResultBoard, false},
                                     {GameData::kResultBoard, true}}) {
        // The outcome, coins and panel state are written before GoToScene, so the scene starts
        // with them in place.
        save.isWon = won;
        save.SaveEarnedCoins(kRoundCoins);
        save.SetUIPanelState(state);
        driver.GoToScene(LevelLoader::instance->GetSceneGUIReference().BuildIndexOf(MenuScene::Leaderboard));
        walker.WalkToNextRound();
    }
}

}  // namespace dustup
