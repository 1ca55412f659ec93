#pragma once

#include "game/core/singleton.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/missions/player_mission.h"

namespace dustup {

class BalanceCounter;
class Button;
class GlobalCoinVfx;
class ScrollView;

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

    Ref<BalanceCounter> playerCurrentGoin;
    Ref<BalanceCounter> playerCurrentCoin;
    Ref<Button> backButton;
    Ref<GlobalCoinVfx> GoinVfxHandler;

    void CreateMissionUi(PlayerMission& playerMission);
    /// Credits the goin of a claim at once, in the frame that stores the claim, so that no save holds the one
    /// without the other. Then flies it from a point of the screen to the counter, which counts up by it as
    /// it arrives.
    void OnClaim(Vec3 claimBtnPos, int GoinCount);
    /// The goin has arrived: the counter counts up by it.
    void AddUpToGoins(int goinCount);

    void OnStart() override;

private:
    void ListMissions();
    GameObject& HeaderOf(MissionType type) const;
    /// Runs while the counter counts up by the goin, 3 a frame.
    Routine AddUpCoinsText(int count);
};

}  // namespace dustup
