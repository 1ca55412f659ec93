/*
 * Runs each rewarded video from request to payment. A screen registers its steps for a type;
 * showing a video copies them into `request`, which stays set until `GrantReward` or `HandleError`
 * is called. Both empty it before doing anything else, so whichever comes first settles the
 * request and later events find nothing to do. Some rewards are paid directly, while the screen's
 * own steps run only as long as that screen exists.
 */
#include "game/menus/videos/ads_controller.h"

#include "engine/base/lists.h"
#include "engine/platform/application.h"
#include "engine/platform/services/rewarded_videos.h"
#include "engine/ui/controls/button.h"
#include "game/core/flow/loading_panel.h"
#include "game/core/save/game_data.h"
#include "game/menus/dialogs/message_container.h"
#include "game/menus/missions/mission_ui.h"
#include "game/menus/videos/waiting_mark.h"

namespace dustup {
namespace {

constexpr std::string_view kAdUnit = "rewardedvideo";

/// The types that the numbers from 1 up ask for.
constexpr std::array kNumberedTypes{
    RewardedType::GiftBox,     RewardedType::Plus500,        RewardedType::TripleX,
    RewardedType::TripleScore, RewardedType::CoinMultiplier, RewardedType::HitPowerMultiplier,
    RewardedType::WeaponClaim, RewardedType::SkinClaim,      RewardedType::Revive,
    RewardedType::GoldenBox,   RewardedType::Hero,           RewardedType::Plus100Goin,
    RewardedType::TestRevive};

/// The part of a reward that needs no screen.
void PayDirectly(RewardedType type) {
    if (type == RewardedType::CoinMultiplier) GameData::instance->UpdateCoinStage();
    if (type == RewardedType::HitPowerMultiplier) GameData::instance->UpdateHitPowerStage();
    if (type == RewardedType::Revive && LoadingPanel::instance) LoadingPanel::instance->DisactivePanel();
}

}  // namespace

void AdsController::Served::Run(std::function<void()> VideoOffer::*step) const {
    if (screen && offer.*step) (offer.*step)();
}

void AdsController::OnStart() {
    RewardedVideos& videos = RewardedVideos::Get();
    videos.TrackNetworkState(true);
    videos.Rewarded.Subscribe(this, &AdsController::GrantReward);
    videos.ShowFailed.Subscribe(this, &AdsController::HandleError);
    videos.Closed.Subscribe(this, &AdsController::HandleError);
    videos.Initialize(applicationKey, kAdUnit);

    Application::Get().PauseChanged.Subscribe(
        this, [](bool paused) { RewardedVideos::Get().SetApplicationPaused(paused); });
}

void AdsController::Offer(RewardedType type, Component& screen, VideoOffer offer) {
    offers[type] = {screen, std::move(offer)};
}

void AdsController::ShowRewardedVideo(int rewardedTypeIndex) {
    // 3 gives the entry at index 2, `TripleX`. 0 or 14 falls back to `rewardedType`, which starts
    // as `GiftBox`.
    const bool known = rewardedTypeIndex >= 1 && rewardedTypeIndex <= Count(kNumberedTypes);
    ShowRewardedVideo(known ? kNumberedTypes[rewardedTypeIndex - 1] : rewardedType);
}

void AdsController::ShowRewardedVideo(RewardedType type) {
    // This also keeps `rewardedType` matched to the open request, since `GrantReward` pays by it.
    if (request) return;

    const bool free = type == RewardedType::TestRevive;
    rewardedType = free ? RewardedType::Revive : type;
    // A copy, so an offer made during the video does not alter this request. With no offer for the
    // type, the entry is created empty and its steps do nothing.
    const Served served = offers[rewardedType];
    if (!free && !RewardedVideos::Get().IsAvailable()) {
        served.Run(&VideoOffer::unavailable);
        MessageContainer::Announce(MessageContainer::kNoVideo);
        return;
    }

    // Set before `Show`, so that the events it leads to find an open request.
    request = served;
    if (free) return GrantReward();
    served.Run(&VideoOffer::wait);
    RewardedVideos::Get().Show();
}

void AdsController::ShowRewardedVideoToReRoll(MissionUI& missionUI) {
    GameObject& button = missionUI.RerollBtn->Owner();
    // The steps hold plain references into the row. `Run` tests the row before each call, so they
    // are not used once it is gone.
    Offer(RewardedType::MissionReRoll, missionUI,
          {.wait = [&button] { ShowWaitingMark(button, true); },
           .restore = [&button] { ShowWaitingMark(button, false); },
           .reward = [&missionUI] { missionUI.OnReRollButtonClicked(); }});
    ShowRewardedVideo(RewardedType::MissionReRoll);
}

void AdsController::GrantReward() {
    const std::optional<Served> served = std::exchange(request, std::nullopt);
    if (!served) return;

    PayDirectly(rewardedType);
    // Restored before the reward, because a reroll's reward may destroy the row that holds the
    // button.
    served->Run(&VideoOffer::restore);
    served->Run(&VideoOffer::reward);
}

void AdsController::HandleError() {
    const std::optional<Served> served = std::exchange(request, std::nullopt);
    if (!served) return;

    served->Run(&VideoOffer::restore);
    served->Run(&VideoOffer::unpaid);
}

}  // namespace dustup
