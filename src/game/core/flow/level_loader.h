#pragma once

#include <string_view>

#include "game/core/flow/scenes_gui.h"
#include "game/core/persistent_manager.h"

namespace dustup {

class Animator;

/// Every change of scene goes through here. A scene loads with its activation held, the wipe closes over the
/// old one, the scenes are swapped, and the wipe opens. While one load is pending, further ones are dropped.
/// Its first child is the wipe, and that one's first child plays "CircleIn" and "CircleOut".
class LevelLoader : public PersistentManager<LevelLoader> {
public:
    /// What happens once the wipe has closed: the pending scene, or a pop-up of the leaderboard scene.
    enum class LoadType { Scene, WeaponPanel, SkinPanel, HeroSkinPanel, RatingPanel };

    static constexpr std::string_view GIFT_SCENE = "GiftScene";
    static constexpr std::string_view SHOP_SCENE = "ShopScene";
    static constexpr std::string_view LEADERBOARD_SCENE = "LeaderboardScene";

    bool testButtons = false;         ///< Shows the developers' controls, all over the game.
    bool ManualLevelLoading = false;  ///< For developers: every load is of `LevelIndex`.
    int LevelIndex = 0;
    bool VideoCapture = false;  ///< Dresses the bots for filming.

    Ref<GameObject> levelList;  ///< Hidden until it gets a row.
    Prefab levelRow;  ///< Its first child has a `Text`, and its second a `Button` with a `Text` in it.

    LoadType loadType = LoadType::Scene;  ///< Good for one wipe.
    int Index = 0;                        ///< The build index that `LoadLevel` loads.
    int PreviousIndex = 0;

    void OnStart() override;

    void SetIndex(int index);
    /// With `loadingActivation` the wipe closes now. Without, the scene waits for a later wipe.
    void LoadLevel(bool loadingActivation);
    void LoadMenuScene(MenuScene menu, bool loadingActivation = true);
    bool IsLoadPending() const { return operation != nullptr; }

    /// Shows the wipe, and with `effect` starts closing it.
    void ActiveLoading(bool effect);
    /// Opens the wipe in the next frame.
    void DisactiveLoading();
    /// Activates the pending scene, or else the next one that is loaded, as soon as it is ready.
    void StartActivateSceneCoroutine();
    /// The same, but with nothing pending it loads the next map rather than wait for ever.
    void ActivatePendingOrNextMap();

    // Both load the next map.
    void LoadHomeScene();
    void LoadLeaderboardScene() { LoadHomeScene(); }

    /// Whether the player holds enough keys for the gift boxes.
    bool GiftScene() const;
    void LoadGiftScene() { LoadMenuScene(MenuScene::Gift); }
    /// Spends all keys.
    void ExitGiftScene();

    void LoadHomeLeaderboard();
    void LoadRoomScene();
    void LoadMagazineScene() { LoadMenuScene(MenuScene::Magazine); }
    void LoadWeaponScene();
    void LoadSkinScene();
    void LoadMissionScene();
    void LoadShopScene() { LoadSkinScene(); }

    /// For developers: no wipe and no holding. An index that is no scene is ignored.
    void ManualLevelLoad(int index);

    /// For developers: shows `levelList`, and adds a row with a button that loads the scene at once.
    void DisplayLevel(const SceneObject& scene);

    ScenesGUI& GetSceneGUIReference() const { return *scenesGUI; }

private:
    void OnFirstCopy() override;
    void OnSceneLoaded(Scene& scene);
    Routine ActivateScene();
    Routine OpenNextFrame();

    Ref<ScenesGUI> scenesGUI;
    Ref<GameObject> loadingPanel;
    Ref<Animator> effectAnim;
    Ref<SceneLoad> operation;
    bool activating = false;
};

}  // namespace dustup
