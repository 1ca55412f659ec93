/*
 * Draws one mission row and handles its claim and reroll buttons. What is shown and what can be
 * pressed follow from the mission's type and its `Completed` and `Claimed` flags, read again at
 * each redraw. A claim is passed to the mission manager, then paid through the screen's manager,
 * then redrawn. A reroll goes through a rewarded video, whose reward step calls back into the row,
 * which removes itself once the manager accepts the swap.
 */
#include "game/menus/missions/mission_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_ui_manager.h"
#include "game/menus/videos/ads_controller.h"

namespace dustup {

int MissionUI::RewardOf(MissionType type) {
    constexpr std::array kRewards{50, 300, 1500};
    // The type's numeric value is the index, so the amounts must keep the enum's order. `at`
    // throws for a value past the third.
    return kRewards.at(static_cast<size_t>(type));
}

void MissionUI::OnCreate() {
    ClaimBtn->onClick.Subscribe(this, &MissionUI::OnClaimButtonClicked);
    RerollBtn->onClick.Subscribe(this, &MissionUI::WatchRVToReRoll);
    TempBtn->onClick.Subscribe(this, &MissionUI::OnReRollButtonClicked);
    TempBtn->Owner().SetActive(LevelLoader::instance->testButtons);
    ShowMission();
}

void MissionUI::ShowMission() {
    const PlayerMission& mission = *RepresentedMission;
    const bool isHidden = mission.missionType == MissionType::Secret && !mission.Completed;
    missionText->SetText(isHidden ? "???" : mission.missionText + ":");
    if (mission.Claimed) missionText->style.color = missionText->style.mutedColor;
    CheckedDoneImage->SetEnabled(mission.Completed);
    // Completed and unclaimed gives `readyHue`; a claimed row goes back to `openHue`.
    Require<Panel>().style.hue = CanClaim() ? readyHue : openHue;

    RerollBtn->interactable = TempBtn->interactable = CanReroll();
    ClaimBtn->interactable = CanClaim();
    ClaimBtn->Require<Panel>().style.hue = ClaimHue();
    rewardText->SetNumber(RewardOf(mission.missionType));
    claimOffer->SetActive(!mission.Claimed);
    claimedMark->SetActive(mission.Claimed);
}

bool MissionUI::CanReroll() const {
    return RepresentedMission->missionType != MissionType::Secret && !RepresentedMission->Claimed;
}

Hue MissionUI::ClaimHue() const {
    if (RepresentedMission->missionType == MissionType::Daily) return dailyClaimSprite;
    return RepresentedMission->missionType == MissionType::Weekly ? weeklyClaimSprite : secretClaimSprite;
}

void MissionUI::OnClaimButtonClicked() {
    if (!CanClaim()) return;

    MissionManager::instance->MissionClaimed(*RepresentedMission);
    MissionUIManager::Instance().OnClaim(ClaimBtn->Position(), RewardOf(RepresentedMission->missionType));
    ShowMission();
}

void MissionUI::WatchRVToReRoll() { AdsController::instance->ShowRewardedVideoToReRoll(*this); }

void MissionUI::OnReRollButtonClicked() {
    // Tested again here because the mission may have changed while the video ran. If either test
    // fails, the row stays as it is.
    if (!CanReroll() || !MissionManager::instance->MissionRerolled(*RepresentedMission)) return;

    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace dustup
