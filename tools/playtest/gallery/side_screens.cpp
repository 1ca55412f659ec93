#include "playtest/gallery/side_screens.h"

#include "engine/scene/world.h"
#include "game/core/save/game_data.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/missions_report_listener.h"
#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

constexpr double kVideoSeconds = 4;
constexpr double kSettleSeconds = 2.5;
constexpr double kMidBurstSeconds = 0.3;

void Visit(GameDriver& driver, std::string_view scene) {
    driver.GoToScene(World::Get().BuildIndexOf(scene));
    driver.Wait(1);
}

}  // namespace

void ShowGiftBoxes(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    Visit(driver, "GiftScene");
    gallery.AddScreen("screen-gifts");

    for (int round = 1; round <= 3; ++round) {
        while (driver.CanTap("Box")) driver.Tap("Box");
        driver.Wait(kSettleSeconds);
        gallery.AddScreen(fmt::format("screen-gifts-round-{}", round));
        if (driver.CanTap("MoreBoxes")) driver.Tap("MoreBoxes");
        driver.Wait(kVideoSeconds);
    }
}

/// As a player at level 12 would find it, with three missions done.
void ShowMissions(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    GameData::instance->SetBarSession(11);
    Visit(driver, "MissionsScene");
    const MissionManager& missions = *MissionManager::instance;
    for (const PlayerMission* done : {missions.active_DailyMissions[0], missions.active_DailyMissions[2],
                                      missions.active_WeeklyMissions[1]})
        MissionsReportListener::Instance().CallMissionComplete(done->mission);

    driver.GoToScene(1);
    Visit(driver, "MissionsScene");
    driver.Tap("Claim");
    driver.Wait(kMidBurstSeconds);
    gallery.AddScreen("screen-missions-claim");
    driver.Wait(kSettleSeconds);
    gallery.AddScreen("screen-missions");
}

}  // namespace dustup
