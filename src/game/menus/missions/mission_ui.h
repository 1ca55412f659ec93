#pragma once

#include "engine/scene/component.h"
#include "engine/ui/panel_style.h"
#include "game/menus/missions/player_mission.h"

namespace dustup {

class Button;
class Image;
class Text;

/// One row of the missions screen, on a `Panel`. Give it its mission before it is first active.
class MissionUI : public Component {
public:
    /// The goin that a mission pays.
    static int RewardOf(MissionType type);

    Ref<PlayerMission> RepresentedMission;

    Ref<Text> missionText;
    Ref<Image> CheckedDoneImage;
    Ref<Button> RerollBtn;
    Ref<Button> TempBtn;  ///< For developers: a reroll with no video.
    Ref<Button> ClaimBtn;
    Ref<Text> rewardText;
    Ref<GameObject> claimOffer;   ///< What the claim button shows until it has been used,
    Ref<GameObject> claimedMark;  ///< and after.

    Hue dailyClaimSprite;
    Hue weeklyClaimSprite;
    Hue secretClaimSprite;
    Hue openHue;   ///< Of the row,
    Hue readyHue;  ///< and while its reward waits.

    void OnCreate() override;

    void OnClaimButtonClicked();
    void WatchRVToReRoll();
    void OnReRollButtonClicked();

private:
    bool CanClaim() const { return RepresentedMission->Completed && !RepresentedMission->Claimed; }
    bool CanReroll() const;
    Hue ClaimHue() const;
    void ShowMission();
};

}  // namespace dustup
