#pragma once

#include "game/core/singleton.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/missions/player_mission.h"

namespace dustup {

class Button;
class GlobalCoinVfx;
class ScrollView;
class Text;

/// The missions screen: a row for each active mission, under its type's header.
class MissionUIManager : public QuarnUtility::Singleton<MissionUIManager> {
public:
    static constexpr std::string_view UI_DIR = kToastResource;

    Prefab UIMissionPrefab;  ///< With a `MissionUI`.
    Prefab missionManager;   ///< For the run in which missions were unlocked, which began without one.

    Ref<GameObject> Content;
    Ref<GameObject> daily;  ///< The headers, children of `Content`.
    Ref<GameObject> weekly;
    Ref<GameObject> secret;
    Ref<ScrollView> verticalScrollBar;

    Ref<Text> playerCurrentGoin;
    Ref<Text> playerCurrentCoin;
    Ref<Button> backButton;
    Ref<GlobalCoinVfx> GoinVfxHandler;

    void CreateMissionUi(PlayerMission& playerMission);
    /// Flies the goin from a point of the screen, and credits it as it arrives.
    void OnClaim(Vec3 claimBtnPos, int GoinCount);
    void AddUpToGoins(int goinCount);

    void OnStart() override;

private:
    void ListMissions();
    GameObject& HeaderOf(MissionType type) const;
    Routine AddUpCoinsText(int count);

    int currentGoinsCount = 0;  ///< What the counter shows once it has stopped counting.
};

}  // namespace dustup
