/*
 * Pairs each scene's name with the function that fills it. The position in the list is the build
 * index, which BuildBootScene uses to sort maps from menus, so inserting or moving an entry
 * renumbers those after it. The numbers in the names are no guide to it: "Level_7_Train" is at 3
 * and "Level_7_Cranes" at 7. Some numbers occur twice, so only the full name tells two maps apart.
 */
#include "content/scenes/scene_list.h"

#include "content/maps/maps.h"
#include "content/room/room_scene.h"
#include "content/scenes/boot_scene.h"
#include "content/screens/gift_scene.h"
#include "content/screens/leaderboard/leaderboard_scene.h"
#include "content/screens/missions_scene.h"
#include "content/screens/shop/decoration_store.h"
#include "content/screens/shop/shop_scenes.h"

namespace dustup {

std::vector<SceneDefinition> ListScenes(const BootOptions& options) {
    // The missions know three maps by name, so those keep the numbers that they first had.
    return {
        {"Boot", [options](Scene& scene) { BuildBootScene(scene, options); }},

        {"Level_1_Hospital", BuildHospital},
        {"Level_2_Apartment", BuildApartment},
        {"Level_7_Train", BuildTrain},
        {"Level_4_Truck", BuildTruck},
        {"Level_5_Basketball", BuildBasketball},
        {"Level_11_F117", BuildF117},
        {"Level_7_Cranes", BuildCranes},
        {"Level_8_Ship", BuildShip},
        {"Level_9_Silo", BuildSilo},
        {"Level_10_Lighthouse", BuildLighthouse},
        {"Level_11_Stadium", BuildStadium},
        {"Level_12_Airbus", BuildAirbus},
        {"Level_13_Balloon", BuildBalloon},
        {"Level_14_Carousel", BuildCarousel},
        {"Level_15_Tower", BuildTower},
        {"Level_16_Island", BuildIsland},
        {"Level_17_Turbine", BuildTurbine},
        {"Level_18_Giant", BuildGiant},
        {"Level_22_Shatell", BuildShuttle},
        {"Level_20_WW2", BuildWW2},
        {"Level_21_Dungeon", BuildDungeon},
        {"Level_22_Stronghold", BuildStronghold},
        {"Level_23_Tennis", BuildTennis},
        {"Level_24_Highway", BuildHighway},

        {"_Room_Office", BuildRoomScene},
        {"GiftScene", BuildGiftScene},
        {"LeaderboardScene", BuildLeaderboardScene},
        {"MagazineScene", BuildDecorationStore},
        {"WeaponShopScene", BuildWeaponShop},
        {"SkinShopScene", BuildSkinShop},
        {"MissionsScene", BuildMissionsScene},
    };
}

}  // namespace dustup
