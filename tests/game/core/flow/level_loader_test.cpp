/*
 * Drives scene changes through the `LevelLoader` singleton and checks which scene becomes active.
 * A test picks the target by an index, a saved preference, a menu call or a tap, then advances the
 * game until the scene has arrived. `LoadLevel(true)` gets there by itself, while
 * `LoadLevel(false)` only prepares the scene and needs `ActiveLoading(true)` or an activation
 * asked for beforehand.
 */
#include "game/core/flow/level_loader.h"

#include "content/screens/kit/kit.h"
#include "engine/ui/widget.h"
#include "game/core/flow/level_input_load_btn.h"
#include "game/core/flow/loading_panel.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "support/game_test.h"

namespace dustup {
namespace {

struct SceneFlow : GameTest {
    // GoogleTest builds a new fixture for each test, so every body starts from a booted game.
    SceneFlow() { BootWithEmptyMaps(); }

    static LevelLoader& loader() { return *LevelLoader::instance; }
};

TEST_F(SceneFlow, ASecondRequestIsDroppedAndTheWipeIgnoresTheTimeScale) {
    // Nothing that counts scaled time can progress at scale 0, so arriving at all shows that the
    // wipe does not depend on it.
    Time::SetScale(0);
    // Both requests come before a frame has run. Arriving at map 2 shows that neither the later
    // index nor the later call replaced the first, and the last check shows that the second was
    // not queued either.
    for (const int index : {2, 3}) {
        loader().SetIndex(index);
        loader().LoadLevel(true);
    }
    EXPECT_TRUE(ArriveAt("Level_2_Apartment"));
    EXPECT_FALSE(loader().IsLoadPending());
}

TEST_F(SceneFlow, APreloadedSceneWaitsForTheWipe) {
    loader().SetIndex(2);
    loader().LoadLevel(false);
    Advance(3s);
    EXPECT_EQ(ActiveScene().BuildIndex(), 1);

    loader().ActiveLoading(true);
    EXPECT_TRUE(ArriveAt("Level_2_Apartment"));
}

TEST_F(SceneFlow, AnActivationAskedForEarlyTakesOnlyTheNextLoad) {
    // Two early activations count as one: the load of 2 uses it up and becomes active, and the
    // load of 3 stays waiting, so 2 is still active at the end.
    loader().StartActivateSceneCoroutine();
    loader().StartActivateSceneCoroutine();
    for (const int index : {2, 3}) {
        loader().SetIndex(index);
        loader().LoadLevel(false);
        Advance(1s);
    }
    EXPECT_EQ(ActiveScene().BuildIndex(), 2);
}

TEST_F(SceneFlow, AWipeWithNothingPendingLoadsTheNextMap) {
    // No index is set here, so the map has to come from this preference.
    prefs().SetInt("VIRTUAL_LEVEL", 2);
    loader().ActiveLoading(true);
    EXPECT_TRUE(ArriveAt("Level_2_Apartment"));
}

TEST_F(SceneFlow, GoingHomeLeadsThroughTheBootSceneToTheNextMap) {
    // The reference is held across two scene changes, so the comparison below can show that the
    // same object survived and that no second one was made.
    const Ref<GameData> gameData = GameData::instance;
    gameData->goingHome = true;
    prefs().SetInt("VIRTUAL_LEVEL", 2);
    prefs().SetInt("Key", 3);
    loader().ExitGiftScene();

    ASSERT_TRUE(ArriveAt("Level_2_Apartment"));
    EXPECT_EQ(FindAllInScene<GameData>(), RefList<GameData>{gameData});
    EXPECT_FALSE(gameData->goingHome);
    EXPECT_EQ(prefs().GetInt("Key"), 0);
}

TEST_F(SceneFlow, TheNextMapIsTheNewestOrElseTheCyclesOwn) {
    struct Case {
        int stage, unlockState, virtualLevel, map;
        const char* name;
    };
    // With unlock state 1 the stage itself is the map, 7 in the first row. With 0 the virtual
    // level decides, but no higher than the stage: 9 with stage 5 gives 5. The results stay
    // between 1 and 24, so stage 30 gives 24 and all zeros give 1.
    for (const Case& each :
         {Case{7, 1, 2, 7, "CRANES"}, Case{5, 0, 9, 5, "BASKETBALL"}, Case{30, 1, 1, 24, "HIGHWAY"},
          Case{30, 0, 28, 24, "HIGHWAY"}, Case{0, 0, 0, 1, "HOSPITAL"}}) {
        prefs().SetInt("PLAYER_STAGE", each.stage);
        prefs().SetInt("UNLOCK_STATE", each.unlockState);
        prefs().SetInt("VIRTUAL_LEVEL", each.virtualLevel);
        loader().LoadHomeScene();
        Advance(1.5s);

        EXPECT_EQ(ActiveScene().BuildIndex(), each.map);
        EXPECT_EQ(prefs().GetInt("previousLevelIndex"), each.map);
        EXPECT_EQ(GameData::instance->levelName, each.name);
    }
}

TEST_F(SceneFlow, EachMenuOpensItsSceneAndClearsItsBadge) {
    struct Case {
        void (LevelLoader::*load)();
        const char* scene;
        int badge;
    };
    for (const Case& each : {Case{&LevelLoader::LoadShopScene, "SkinShopScene", 1},
                             Case{&LevelLoader::LoadWeaponScene, "WeaponShopScene", 2},
                             Case{&LevelLoader::LoadMissionScene, "MissionsScene", 3},
                             Case{&LevelLoader::LoadRoomScene, "_Room_Office", 4},
                             Case{&LevelLoader::LoadMagazineScene, "MagazineScene", 0},
                             Case{&LevelLoader::LoadGiftScene, "GiftScene", 0},
                             Case{&LevelLoader::LoadHomeLeaderboard, "LeaderboardScene", 0}}) {
        GameData::instance->SetItemNotificationOn(each.badge, 1);
        (loader().*each.load)();
        // This is read before a frame has run, so the badge must be cleared by the call itself and
        // not by the scene it opens.
        EXPECT_FALSE(GameData::instance->GetItemNotificationState(each.badge));
        EXPECT_TRUE(ArriveAt(each.scene)) << each.scene;
    }
}

TEST_F(SceneFlow, TheWaitOverlayClosesItselfAfterItsMessage) {
    Time::SetScale(0);
    LoadingPanel& overlay = *LoadingPanel::instance;
    overlay.ActivePanel();
    overlay.ActiveMessage();
    // The two waits put the closing between 2.9 and 3.1 seconds after the message, and at scale 0
    // they cannot be counted in scaled time.
    Advance(2.9s);
    EXPECT_TRUE(overlay.message->IsActive());
    Advance(0.2s);
    EXPECT_EQ(overlay.Owner().Root().GetInChildren<Graphic>(), nullptr);
}

TEST_F(SceneFlow, AManualLoadOfNoSceneIsIgnored) {
    for (const int index : {-1, 32}) loader().ManualLevelLoad(index);
    Step();
    EXPECT_EQ(ActiveScene().BuildIndex(), 1);
}

TEST_F(SceneFlow, TheDevelopersRowsAndInputLoadTheirScenes) {
    // The list counts from zero: entry 1 is the scene that has build index 2.
    loader().DisplayLevel(loader().GetSceneGUIReference().LevelScenes[1]);
    Step();
    EXPECT_TRUE(Shows("Scene name Path: Level_2_Apartment") && Shows("Load Level_2_Apartment"));
    ASSERT_TRUE(Tap("LoadLevel"));
    ASSERT_TRUE(ArriveAt("Level_2_Apartment"));
    loader().levelList->SetActive(false);

    for (const bool developer : {false, true}) {
        // The flag is set before the scene is built, and "Go" can be tapped only in the pass where
        // it is true. That pass comes last because the taps after the loop need the button.
        loader().testButtons = developer;
        Load([](Scene& scene) {
            GameObject& canvas = kit::AddCanvas(scene, "Canvas");
            kit::AddButton(canvas, "Go", {}, Place::Sized(200, 200)).Object().Add<LevelInputLoadBtn>().field =
                kit::AddTextField(canvas, "Field", "", Place::Top({0, -200}, {200, 100}));
        });
        Step();
        ASSERT_EQ(CanTap("Go"), developer);
    }
    // "4x" is not a whole number and must load nothing. "3" then opens Level_7_Train, so the typed
    // number is not the one in the scene's name.
    for (const char* text : {"4x", "3"}) {
        FindInScene<TextField>()->SetText(text);
        ASSERT_TRUE(Tap("Go"));
    }
    EXPECT_TRUE(ArriveAt("Level_7_Train"));
}

}  // namespace
}  // namespace dustup
