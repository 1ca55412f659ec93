/*
 * Taps through the shop, the home board and a revive offer, and checks that the figures standing
 * in for the player wear the saved skin. Two helpers judge them: one looks for a rigid figure
 * under a given screen, the other for a ragdoll anywhere in the scene. The first test takes a
 * player's route, by purchase; the second writes the skin straight into the save and switches the
 * screens off and on.
 */
#include "game/economy/skins/own_figure.h"

#include "content/skins/skin_art.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "game/core/flow/level_loader.h"
#include "game/core/hud/revive_panel.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/menus/home/home_screen_fall.h"
#include "game/menus/hub/panel_manager.h"
#include "support/home_test.h"

namespace dustup {
namespace {

constexpr auto kAll = GameObject::Search::All;
constexpr int kGiant = 12;
constexpr int kFirefighter = 24;  // Her body is the female one.
constexpr int kGoldenChamp = 217;
constexpr int kWitch = 409;

struct OwnFighter : HomeTest {
    static PanelManager& hub() { return *PanelManager::instance; }

    /// A rigid figure, with everything that it is made of in the skin's material.
    static bool StandsIn(const GameObject& screen, int skinId) {
        const OwnFigure* figure = screen.GetInChildren<OwnFigure>(kAll);
        if (!figure) return false;
        const RefList<MeshRenderer> pieces = figure->Owner().GetAllInChildren<MeshRenderer>(kAll);
        // all_of holds for an empty list, so a figure without pieces has to be ruled out first.
        return !pieces.empty() &&
               std::all_of(pieces.begin(), pieces.end(), [skinId](const MeshRenderer* piece) {
                   return piece->material == SkinArt::Of(skinId).material;
               });
    }

    /// The home board's ragdoll, which is alone in the scene, with the skin's own body.
    static bool FallsIn(int skinId) {
        const RefList<HomeScreenFall> figures = FindAllInScene<HomeScreenFall>();
        // None means that no figure was built, two that an old one outlived a change of skin; both
        // fail.
        if (figures.size() != 1) return false;
        const auto& body = *figures[0]->Owner().GetInChildren<SkinnedMeshRenderer>(kAll);
        const SkinArt& art = SkinArt::CloseUpOf(skinId);
        // The mesh counts as well as the material, so the right colours on another skin's body do
        // not pass.
        return body.material == art.material && body.mesh == art.BodyMesh();
    }
};

TEST_F(OwnFighter, ASkinEquippedInTheShopIsWornOnTheHomeBoardAndTheReviveCard) {
    Boot();
    SaveData::Instance().SaveScoredCoins(20000);
    SaveData::Instance().SaveUnlockedCountOnType(5, Item::peopleSkin);
    ASSERT_TRUE(Tap("Skins"));
    ASSERT_TRUE(Tap("TabPeople"));
    ASSERT_TRUE(Tap(FindItemTemplate(kFirefighter)->prefab.name));
    ASSERT_TRUE(Tap("Buy"));
    ASSERT_TRUE(Tap("Equip"));
    ASSERT_TRUE(Tap("Back"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));

    ASSERT_TRUE(Tap("Ranks"));
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    EXPECT_TRUE(FallsIn(kFirefighter));
    ASSERT_TRUE(Tap("Back"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));

    StartQuietRound();
    player().FallOff();
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("Revive"); }));
    EXPECT_TRUE(StandsIn(FindInScene<RevivePanel>()->Owner(), kFirefighter));
}

TEST_F(OwnFighter, AFigureShownAgainAfterAChangeOfSkinIsMadeAnewInIt) {
    BootWithEmptyMaps();
    GameData::instance->SetUIPanelState(GameData::kHomeBoard);
    LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
    ASSERT_TRUE(ArriveAt("LeaderboardScene"));
    GameObject& board = *hub().homeLeaderboardPanel;
    GameObject& rating = *hub().ratingPanel;
    EXPECT_TRUE(FallsIn(kStarterSkin));

    // Each skin differs from the one before, and the last is the one worn at the start, so a
    // figure kept from the previous showing cannot pass.
    for (const int skin : {kGoldenChamp, kWitch, kGiant, kStarterSkin}) {
        SaveData::Instance().SaveCurrentSkin(skin);
        for (GameObject* screen : {&board, &rating}) {
            screen->SetActive(false);
            screen->SetActive(true);
        }
        // The frame comes before the checks because FallsIn searches the whole scene and accepts a
        // single ragdoll, so the replaced one has to be gone by then.
        Step();
        EXPECT_TRUE(FallsIn(skin)) << skin;
        EXPECT_TRUE(StandsIn(rating, skin)) << skin;
    }
}

}  // namespace
}  // namespace dustup
