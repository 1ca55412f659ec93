/*
 * Plays the side screens of the game through the driver and hands pictures of them to the gallery.
 * Three of the chapters run the live game: they load a scene by name, change the save or tap
 * buttons, wait in game time and add a screen. Their steps build on each other, since what is
 * bought or completed stays in the game's shared state for the next visit. The decorations chapter
 * needs no running scene and photographs each item in a small scene of its own.
 */
#include "playtest/gallery/side_screens.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/photo.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/scene/world.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/decorations/decoration_template.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/missions_report_listener.h"
#include "playtest/autopilot/vandal.h"
#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

constexpr double kVideoSeconds = 4;
constexpr double kSettleSeconds = 2.5;
constexpr double kMidBurstSeconds = 0.3;

// Looks the scene up by name, as build indices are what the driver takes, and gives it one more
// second after the driver's own wait.
void Visit(GameDriver& driver, std::string_view scene) {
    driver.GoToScene(World::Get().BuildIndexOf(scene));
    driver.Wait(1);
}

}  // namespace

void ShowGiftBoxes(Gallery& gallery) {
    GameDriver& driver = gallery.driver;
    Visit(driver, "GiftScene");
    gallery.AddScreen("screen-gifts");

    // If MoreBoxes cannot be tapped, the later rounds still wait and save their pictures, so the
    // number of pictures is the same in every run.
    for (int round = 1; round <= 3; ++round) {
        while (driver.CanTap("Box")) driver.Tap("Box");
        driver.Wait(kSettleSeconds);
        gallery.AddScreen(fmt::format("screen-gifts-round-{}", round));
        // In the third round this tap comes after the last picture, so its outcome is not shown.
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

    // Leaves for scene 1 and comes back, so that the missions screen in the pictures is one that
    // was loaded after the three completions.
    driver.GoToScene(1);
    Visit(driver, "MissionsScene");
    driver.Tap("Claim");
    // A wait of 0.3 seconds is 18 frames, short enough to catch the claim while it plays; the
    // second picture follows 2.5 seconds later.
    driver.Wait(kMidBurstSeconds);
    gallery.AddScreen("screen-missions-claim");
    driver.Wait(kSettleSeconds);
    gallery.AddScreen("screen-missions");
}

void ShowRoom(Gallery& gallery) {
    constexpr int kSmashPictures = 6;
    constexpr int kFramesBetween = 150;
    GameDriver& driver = gallery.driver;
    GameData::instance->UpdateGoin(450);
    Visit(driver, "_Room_Office");
    gallery.AddScreen("screen-room-bare");

    Visit(driver, "MagazineScene");
    gallery.AddScreen("screen-store");
    // The order matters: Buy follows Moving Boxes, and Office Jungle is tapped last, so the next
    // picture shows the store after that tap. A button that cannot be pressed makes Tap throw and
    // ends the chapter.
    for (const std::string_view button : {"Moving Boxes", "Buy", "Office Jungle"}) driver.Tap(button);
    driver.Wait(kSettleSeconds);
    gallery.AddScreen("screen-store-selected");

    SaveData& save = SaveData::Instance();
    for (const auto& item : LoadDecorationTemplates()) {
        // Skips what the save already holds, so that no purchase is recorded twice.
        if (!save.HasMagazineItem(item->UNIQUE_ID)) save.SaveMagazineItemPurchase(item->UNIQUE_ID);
    }
    Visit(driver, "_Room_Office");
    gallery.AddScreen("screen-room");

    Vandal vandal(driver);
    for (int picture = 1; picture <= kSmashPictures; ++picture) {
        // The vandal takes 150 steps before each picture, so the first shows the room after 150
        // and the sixth after 900.
        for (int frame = 0; frame < kFramesBetween; ++frame) vandal.Step();
        gallery.AddScreen(fmt::format("screen-room-smashing-{}", picture));
    }
}

void ShowDecorations(Gallery& gallery) {
    std::vector<Bitmap> cells;
    for (const auto& item : LoadDecorationTemplates()) {
        cells.push_back(TakePhoto(glm::ivec2(420), [&item](Scene& scene) {
            scene.Add<Atmosphere>(Sky{.horizonHeight = 0}).shadowRadius = 2;
            const Quat view = Euler(20, -20, 0);
            // The offset is turned by the same rotation as the camera, so the item's origin stays
            // 5 units ahead and slightly above the middle of the picture whatever the angles are.
            Camera& camera = scene.Create("Camera", view * Vec3(0, -0.08f, -5), view).Add<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 0.72f;
            camera.outlineScale = 2;
            scene.Spawn(item->prefab);
        }));
    }
    gallery.AddSheet("decorations", cells, 4);
}

}  // namespace dustup
